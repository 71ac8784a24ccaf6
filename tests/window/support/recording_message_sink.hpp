#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "window/message_sink.hpp"

namespace calvetor::testing {

struct ShownMessage {
  QString text;
  MessageStyle style;
};

// Keeps every message instead of showing it; `whileShown` runs at the moment
// a real box would be on screen, to look at the window behind it.
class RecordingMessageSink : public MessageSink {
 public:
  void show(const QString& text, MessageStyle style) override {
    shown.push_back({text, style});
    if (whileShown) whileShown();
  }

  bool ask(const QString& question) override {
    asked.push_back(question);
    return answerYes;
  }

  QList<ShownMessage> shown;
  QList<QString> asked;
  bool answerYes = false;
  std::function<void()> whileShown;
};

}  // namespace calvetor::testing
