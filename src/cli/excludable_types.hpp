#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace calvetor::cli {

// "50, 51, ..., NENHUM": every choice of the merge, for the help and for
// the error.
std::string ExcludableTypesList();

// Accepts exactly the texts of the merge's choices, as written: no blanks,
// other case or leading zeros. CLI11's IsMember would do, but its refusal
// is English.
CLI::Validator ExcludableTypeCheck();

}  // namespace calvetor::cli
