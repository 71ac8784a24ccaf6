#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace calvetor::cli {

// One Portuguese sentence for a parse error of program, whose own texts
// CLI11 writes in English. The sentence is worded from the error's type
// and from what program holds after the failed parse (the subcommand
// chosen, the arguments given and left over), not from CLI11's text.
std::string UsageErrorSentence(const CLI::ParseError& error,
                               const CLI::App& program);

}  // namespace calvetor::cli
