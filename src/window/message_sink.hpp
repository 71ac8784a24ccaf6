#pragma once

#include <QString>

#include "flow/message_style.hpp"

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
};

}  // namespace calvetor
