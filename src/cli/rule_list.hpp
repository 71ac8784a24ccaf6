#pragma once

#include <CLI/CLI.hpp>

#include <ostream>
#include <string_view>

namespace calvetor::cli {

// Thrown while the command line is read when `check --rules` is asked:
// the rules are printed in place of a check, whatever files are named.
struct RulesRequested : CLI::Success {};

// Every rule of the check, from the check's own list: code, severity,
// source ([C] certain, [R] reported), what it means and what to do. As
// text for people, or as one JSON array (`format` "json") from which the
// user's manual builds its table.
void PrintRules(std::ostream& out, std::string_view format);

}  // namespace calvetor::cli
