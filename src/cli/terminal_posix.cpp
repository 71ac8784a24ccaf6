/*
 * Asks isatty, which returns 0 for files, pipes and closed descriptors.
 */
#include <unistd.h>

#include "cli/terminal.hpp"

namespace calvetor::cli {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace calvetor::cli
