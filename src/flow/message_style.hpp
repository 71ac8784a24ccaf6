#pragma once

namespace calvetor {

// The icon of a message box; the values are the style numbers users and
// support staff know the messages by.
enum class MessageStyle {
  Plain = 0,         // a failure's own description
  Critical = 16,     // the program refuses to start
  Warning = 48,      // a file written that the validator will reject
  Information = 64,  // checks, refusals, successes and a cancelled run
};

}  // namespace calvetor
