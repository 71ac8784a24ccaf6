#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "check/check_summary.hpp"
#include "records/failure.hpp"
#include "records/run_control.hpp"
#include "repair/repair_report.hpp"

namespace calvetor::repair {

struct RepairRequest {
  std::filesystem::path source;
  // Empty: RepairedCopyPath(source).
  std::filesystem::path destination{};
  // Decides and reports everything, and checks the copy's lines, without
  // writing any file.
  bool dryRun = false;
  RunControl control{};
  // How much of the lines a sort keeps in memory before it spills sorted
  // runs beside the copy.
  std::size_t sortBudget = 96u << 20;
};

struct RepairOutcome {
  std::optional<Failure> failure;
  std::filesystem::path copyPath;
  RepairReport report;
  std::uint64_t linesWritten = 0;
  // A dry run's check of the lines the copy would hold.
  std::optional<check::Verification> dryRunCheck;

  bool succeeded() const { return !failure.has_value(); }
};

// Where the repaired copy goes by default: beside the file, its name less
// a final ".txt" (any case), followed by " Corrigido.txt".
std::filesystem::path RepairedCopyPath(const std::filesystem::path& source);

// Writes the repaired copy of `request.source`. The source is never
// written; an older copy at the destination is replaced in one step, and
// a failure or an interrupt leaves it as it was and nothing else behind.
RepairOutcome RepairFile(const RepairRequest& request);

}  // namespace calvetor::repair
