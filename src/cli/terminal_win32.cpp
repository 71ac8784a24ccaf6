#include <windows.h>

#include "cli/terminal.hpp"

namespace calvetor::cli {

bool StandardErrorIsTerminal() {
  // Only a console has a mode; _isatty would also take the NUL device.
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace calvetor::cli
