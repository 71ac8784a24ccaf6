#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace calvetor::cli {

struct FixArguments {
  std::string file;
  std::string destination;
  bool dryRun = false;
  bool quiet = false;
};

// The "fix" command, its arguments bound to `arguments`.
CLI::App* AddFixCommand(CLI::App& program, FixArguments& arguments);

// Writes the repaired copy, prints the changes and the check of the copy;
// the exit code: 0 when the copy has no error left, 1 when errors remain or
// the run failed.
int RunFix(const FixArguments& arguments);

}  // namespace calvetor::cli
