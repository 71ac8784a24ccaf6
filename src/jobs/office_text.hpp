#pragma once

#include <string>

namespace calvetor::jobs {

// UTF-8 text as the office's single-byte files hold it (Windows-1252), as
// the repair converts a line: a character Windows-1252 lacks becomes its
// letter without the accent, or '?'. Text that is no UTF-8 stays as it is.
std::string OfficeText(const std::string& utf8);

}  // namespace calvetor::jobs
