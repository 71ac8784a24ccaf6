/*
 * Runs a command through the system shell, with each word quoted and both output streams
 * redirected into a temporary folder, then reads the two files back.
 */
#include "support/run_program.hpp"

#include <sys/wait.h>

#include <cstdlib>

#include "support/temp_dir.hpp"

namespace calvetor::testing {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // No escape works inside single quotes, so a quote closes them, adds an escaped one and
      // opens them again.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

ProgramResult RunProgram(const std::string& program,
                         const std::vector<std::string>& arguments) {
  TempDir capture;
  std::string command = Quoted(program);
  for (const auto& argument : arguments) command += " " + Quoted(argument);
  command += " >" + Quoted((capture / "out").string()) + " 2>" +
             Quoted((capture / "err").string());
  const int status = std::system(command.c_str());
  ProgramResult result;
  // A shell ended by a signal has no exit code, which leaves -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadBytes(capture / "out");
  result.err = ReadBytes(capture / "err");
  return result;
}

}  // namespace calvetor::testing
