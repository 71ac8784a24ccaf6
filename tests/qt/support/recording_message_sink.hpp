#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "qt/message_sink.hpp"

namespace calvetor::testing {

struct ShownMessage {
  QString text;
  MessageStyle style;
  QWidget* over = nullptr;  // the report window it was shown over, if any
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

  // Kept among the messages shown; the answer is `answerOpenReport`.
  bool offerReport(const QString& text, MessageStyle style) override {
    offered.push_back(static_cast<int>(shown.size()));
    show(text, style);
    return answerOpenReport;
  }

  void showOver(QWidget* window, const QString& text,
                MessageStyle style) override {
    shown.push_back({text, style, window});
    if (whileShown) whileShown();
  }

  QList<ShownMessage> shown;
  QList<QString> asked;
  bool answerYes = false;
  // The places in `shown` of the messages that offered the report.
  QList<int> offered;
  bool answerOpenReport = false;
  std::function<void()> whileShown;
};

}  // namespace calvetor::testing
