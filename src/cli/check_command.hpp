#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace calvetor::cli {

struct CheckArguments {
  std::vector<std::string> files;
  std::string format = "texto";
};

// Takes "texto" or "json", refusing anything else in Portuguese.
CLI::Validator FormatCheck();

// The "check" command, its arguments bound to `arguments`.
CLI::App* AddCheckCommand(CLI::App& program, CheckArguments& arguments);

// Checks each file, and the .txt files of each folder, and prints their
// findings, then for several files a line each; the exit code: 0 when no
// file has an error, 1 when one has or cannot be read or a folder holds
// none to check.
int RunCheck(const CheckArguments& arguments);

}  // namespace calvetor::cli
