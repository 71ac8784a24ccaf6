#include "flow/engine_calls.hpp"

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
  };
}

}  // namespace calvetor
