#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calvetor::cli {

// How one file of a check ended.
struct FileResult {
  std::string file;  // as the check names it
  bool read = false;
  std::uint64_t errors = 0;
  std::uint64_t warnings = 0;

  // What the validator would do with it: a file it cannot read, or with an
  // error, is refused; warnings alone do not refuse it.
  bool accepted() const { return read && errors == 0; }
};

// The table that ends the check of several files, one line each: the file,
// its counts of errors and warnings ("não lido" when it could not be read)
// and whether it is "aceito" or "recusado", in aligned columns.
std::string FileResultsText(const std::vector<FileResult>& results);

}  // namespace calvetor::cli
