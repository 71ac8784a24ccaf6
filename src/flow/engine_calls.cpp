/*
 * Builds the EngineCalls value whose entries forward to the engine's own functions.
 */
#include "flow/engine_calls.hpp"

namespace calvetor {

EngineCalls RealEngine() {
  // The entries are matched by position, so their order must follow the fields declared in
  // EngineCalls.
  return {
      [](const std::filesystem::path& destination) {
        return CheckDestinationFree(destination);
      },
      [](const std::filesystem::path& origin,
         const std::filesystem::path& secondary) {
        return HeaderDifferences(origin, secondary);
      },
      jobs::RealSteps(),
      [](const std::filesystem::path& file, const RunControl& control) {
        return BuildFileReport(file, control);
      },
      [](const repair::RepairRequest& request) {
        return repair::RepairFile(request);
      },
  };
}

}  // namespace calvetor
