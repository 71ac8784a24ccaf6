#include "flow/engine_calls.hpp"

#include "check/check_summary.hpp"

namespace calvetor {

EngineCalls RealEngine() {
  return {
      [](const std::filesystem::path& destination) {
        return CheckDestinationFree(destination);
      },
      [](const MergeRequest& request) { return RunMerge(request); },
      [](const std::filesystem::path& merged, const RunControl& control) {
        return Record51Removal(merged, control);
      },
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary) {
        return check::HeaderDifferences(origin, secondary);
      },
      // The window asks about different records 10 itself, before the run.
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary) {
        return check::MergePairRefusal(origin, secondary,
                                       /*allowDifferentHeader=*/true);
      },
      [](const std::filesystem::path& written, FileRole role) {
        return check::VerificationText(check::VerifyFile(written, role));
      },
  };
}

}  // namespace calvetor
