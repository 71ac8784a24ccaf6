/*
 * Checks a file, gathers what its report window shows, and reads single lines of it back on
 * demand. BuildFileReport has the check fill the findings through ReportSink; CompleteFileReport
 * then adds the tallies and the line starts, which ReadReportLine later searches.
 */
#include "flow/file_report.hpp"

#include <algorithm>

#include "jobs/report_lines.hpp"

namespace calvetor {

void ReportSink::add(check::Finding finding) {
  // Findings past the limit are dropped here; the totals come from the verification's tally, not
  // from this list.
  if (report_.findings.size() < kReportedFindings) {
    report_.findings.push_back(std::move(finding));
  }
}

FileReportOutcome CompleteFileReport(std::shared_ptr<FileReport> report,
                                     const check::Verification& verification,
                                     const jobs::Mendable& mendable) {
  FileReportOutcome outcome;
  // Tested before the failure, so a stopped check ends as Cancelled even if it carries a failure
  // too; in both cases the outcome holds no report.
  if (verification.cancelled) {
    outcome.failure =
        Failure(FailureKind::Cancelled, FileRole::Checked, report->path);
    return outcome;
  }
  if (verification.failure) {
    outcome.failure = verification.failure;
    return outcome;
  }
  report->tally = verification.tally;
  report->mendableErrors = mendable.errors;
  report->repairable = mendable.any;
  std::vector<std::uint64_t> wanted;
  wanted.reserve(report->findings.size());
  for (const check::Finding& finding : report->findings) {
    if (finding.line != 0) wanted.push_back(finding.line);
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  report->lineStarts = jobs::FindLineStarts(report->path, wanted);
  outcome.report = std::move(report);
  return outcome;
}

FileReportOutcome BuildFileReport(const std::filesystem::path& path,
                                  const RunControl& control,
                                  const jobs::JobSteps& steps) {
  auto report = std::make_shared<FileReport>();
  report->path = path;
  ReportSink sink(*report);
  const jobs::CheckJobOutcome checked =
      jobs::RunCheckJob(path, sink, control, steps);
  return CompleteFileReport(std::move(report), checked.verification,
                            checked.mendable);
}

std::optional<std::string> ReadReportLine(const FileReport& report,
                                          std::uint64_t line) {
  // Offset 0 sorts the key no later than the line's own entry. With starts for 3 and 7, asking for
  // 5 lands on 7, and the comparison below turns that into nullopt.
  const auto found =
      std::lower_bound(report.lineStarts.begin(), report.lineStarts.end(),
                       std::make_pair(line, std::uint64_t{0}));
  if (found == report.lineStarts.end() || found->first != line) {
    return std::nullopt;
  }
  // A record line is 126 columns; a longer one is shown as far as this.
  constexpr std::size_t kShownBytes = 4096;
  return jobs::ReadLineAt(report.path, found->second, kShownBytes);
}

}  // namespace calvetor
