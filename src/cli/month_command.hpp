#pragma once

#include <string>

#include "jobs/month_merge.hpp"

namespace calvetor::cli {

// The merge of a month's two folders, as `merge` takes it when ORIGEM is a
// folder.
struct MonthArguments {
  std::string origins;
  std::string secondaries;
  std::string destination;
  ExcludedType excluded;
  bool removeRecord51 = false;
  std::string format = "texto";
  bool quiet = false;
};

// Whether `merge` was given folders: ORIGEM or SECUNDÁRIO is one.
bool GivenFolders(const std::string& origin, const std::string& secondary);

// The sentence of a usage error of `merge` given folders, or of its
// options for folders given files; empty when the arguments fit.
std::string MergeFormError(const std::string& origin,
                           const std::string& secondary,
                           const std::string& destination, bool folderOptions,
                           bool allowDifferentHeader);

// Merges the month and prints its report; the exit code: 0 when every
// pair found was merged, 1 when one was refused or failed, a file could
// not be read or a folder used, 130 when Ctrl+C stopped the run.
int RunMonthMerge(const MonthArguments& arguments);

}  // namespace calvetor::cli
