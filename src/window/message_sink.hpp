#pragma once

#include <QString>

namespace calvetor {

// The icon of a message box; the values are the style numbers users and
// support staff know the messages by.
enum class MessageStyle {
  Plain = 0,         // a failure's own description
  Critical = 16,     // the program refuses to start
  Information = 64,  // checks, refusals and successes
};

// Every message the program shows goes through here, so that the window
// never opens a modal box itself and tests can read what would be shown.
class MessageSink {
 public:
  virtual ~MessageSink() = default;

  // Shows the text with one OK button and returns once it is dismissed.
  virtual void Show(const QString& text, MessageStyle style) = 0;
};

}  // namespace calvetor
