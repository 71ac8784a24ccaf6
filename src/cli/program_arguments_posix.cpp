/*
 * Takes argv as it stands, past the program's name; argc 0 gives none.
 */
#include "cli/program_arguments.hpp"

namespace calvetor::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareConsole() {}

}  // namespace calvetor::cli
