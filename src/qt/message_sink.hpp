#pragma once

#include <QString>

#include "flow/message_style.hpp"

class QWidget;

namespace calvetor {

// Every message the program shows goes through here, so that the window
// never opens a modal box itself and tests can read what would be shown.
class MessageSink {
 public:
  virtual ~MessageSink() = default;

  // Shows the text with one OK button and returns once it is dismissed.
  virtual void show(const QString& text, MessageStyle style) = 0;
  // Asks with "Sim" and "Não", "Não" the default; true for "Sim".
  virtual bool ask(const QString& question) = 0;
  // The message of a written file whose check found problems: "OK", the
  // default, and "Ver relatório"; true for "Ver relatório".
  virtual bool offerReport(const QString& text, MessageStyle style) = 0;
  // A message of one of the program's other windows (a report's), shown
  // over that window rather than over the main one, which may be behind it.
  virtual void showOver(QWidget* window, const QString& text,
                        MessageStyle style) = 0;
};

}  // namespace calvetor
