#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "flow/file_report.hpp"
#include "jobs/jobs.hpp"
#include "repair/file_repair.hpp"
#include "merge/pair_guard.hpp"
#include "records/failure.hpp"

namespace calvetor {

// What the window asks of the engine. The flow holds them as values so that
// tests can put in their place a run that stops at a chosen point or ends
// in a chosen way; the program always uses the real engine.
struct EngineCalls {
  std::function<std::optional<Failure>(const std::filesystem::path&)>
      checkDestinationFree;
  // What differs between the type-10 records of the origin and the
  // secondary; only their first lines are read. The window asks about it
  // before the run.
  std::function<HeaderComparison(const std::filesystem::path&,
                                 const std::filesystem::path&)>
      headerDifferences;
  // What the merge and the removal jobs are made of, on the job's thread.
  jobs::JobSteps steps;
  // The check of a file for its report window, and the repaired copy that
  // "Corrigir" writes; on the job's thread.
  std::function<FileReportOutcome(const std::filesystem::path&,
                                  const RunControl&)>
      fileReport;
  std::function<repair::RepairOutcome(const repair::RepairRequest&)> repair;
};

EngineCalls RealEngine();

}  // namespace calvetor
