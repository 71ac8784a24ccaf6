#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jobs/jobs.hpp"
#include "records/failure.hpp"
#include "records/run_control.hpp"

namespace calvetor {

// A broken file can give millions of findings; the report keeps the first
// ones in full, and counts them all.
inline constexpr std::size_t kReportedFindings = 200'000;

// Everything a report window shows of one checked file.
struct FileReport {
  std::filesystem::path path;
  check::FindingTally tally;
  // The first kReportedFindings, in the order the check made them.
  std::vector<check::Finding> findings;
  // Where each line that a kept finding names begins in the file, by line
  // number, so that the line can be shown when its finding is chosen.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> lineStarts;
  // The errors the repair mends whatever the line (all it removes when they
  // are all the errors, repair::MendableErrors), and whether it may mend
  // any finding at all.
  std::uint64_t mendableErrors = 0;
  bool repairable = false;
  // Set when this file is the repaired copy the window just wrote: the file
  // it was repaired from, how many changes it made, and the errors the
  // file's own report counted.
  std::filesystem::path repairedFrom;
  std::uint64_t repairs = 0;
  std::uint64_t errorsBefore = 0;

  std::uint64_t findingCount() const {
    return tally.errors() + tally.warnings();
  }
};

struct FileReportOutcome {
  std::optional<Failure> failure;  // kind Cancelled when stopped
  std::shared_ptr<FileReport> report;
};

// Keeps a report's findings as a check makes them: the first
// kReportedFindings, and whether the repair may mend any.
class ReportSink final : public check::FindingSink {
 public:
  explicit ReportSink(FileReport& report) : report_(report) {}
  void add(check::Finding finding) override;
  void restart() override { report_.findings.clear(); }

 private:
  FileReport& report_;
};

// The report's tallies from the job's check, and where the lines its
// findings name begin; `failure` says why there is no report.
FileReportOutcome CompleteFileReport(std::shared_ptr<FileReport> report,
                                     const check::Verification& verification,
                                     const jobs::Mendable& mendable);

// Checks the file and gathers its report, telling `control` how far.
FileReportOutcome BuildFileReport(
    const std::filesystem::path& path, const RunControl& control = {},
    const jobs::JobSteps& steps = jobs::RealSteps());

// The bytes of line `line` of the report's file, without its break, read
// again from the file; nullopt when the report does not know where it
// starts or it can no longer be read.
std::optional<std::string> ReadReportLine(const FileReport& report,
                                          std::uint64_t line);

}  // namespace calvetor
