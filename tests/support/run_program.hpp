#pragma once

#include <string>
#include <vector>

namespace calvetor::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs a program with the given arguments (no shell interpretation of
// them) and collects its exit code and both output streams.
ProgramResult RunProgram(const std::string& program,
                         const std::vector<std::string>& arguments);

}  // namespace calvetor::testing
