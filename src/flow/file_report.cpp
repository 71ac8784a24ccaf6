#include "flow/file_report.hpp"

#include <algorithm>
#include <fstream>

#include "check/file_checker.hpp"
#include "repair/repair_report.hpp"

namespace calvetor {

namespace {

// Keeps the first findings and counts all of them.
class ReportSink : public check::FindingSink {
 public:
  explicit ReportSink(FileReport& report) : report_(report) {}
  void add(check::Finding finding) override {
    report_.tally.count(finding);
    if (repair::MayMend(finding)) report_.repairable = true;
    if (report_.findings.size() < kReportedFindings) {
      report_.findings.push_back(std::move(finding));
    }
  }

 private:
  FileReport& report_;
};

// Where the lines that the findings name begin: one more reading of the
// file, as the checker splits it (CR LF, a lone CR or a lone LF ends a
// line). The file was read a moment ago and is in the system's cache.
void FindLineStarts(FileReport& report) {
  std::vector<std::uint64_t> wanted;
  wanted.reserve(report.findings.size());
  for (const check::Finding& finding : report.findings) {
    if (finding.line != 0) wanted.push_back(finding.line);
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  if (wanted.empty()) return;

  std::ifstream in(report.path, std::ios::binary);
  std::vector<char> block(std::size_t{1} << 20);
  auto next = wanted.begin();
  std::uint64_t line = 1;
  std::uint64_t offset = 0;
  bool lastWasCr = false;
  auto startsHere = [&](std::uint64_t start) {
    if (next != wanted.end() && *next == line) {
      report.lineStarts.emplace_back(line, start);
      ++next;
    }
  };
  startsHere(0);
  while (in && next != wanted.end()) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < got && next != wanted.end(); ++i) {
      const char byte = block[i];
      if (lastWasCr && byte != '\n') {
        ++line;  // a lone CR ended the line before this byte
        startsHere(offset + i);
      }
      lastWasCr = byte == '\r';
      if (byte == '\n') {
        ++line;
        startsHere(offset + i + 1);
      }
    }
    offset += got;
  }
}

}  // namespace

FileReportOutcome BuildFileReport(const std::filesystem::path& path,
                                  const RunControl& control) {
  auto report = std::make_shared<FileReport>();
  report->path = path;
  ReportSink sink(*report);
  FileReportOutcome outcome;
  outcome.failure = check::CheckFile(path, sink, FileRole::Checked, &control);
  if (outcome.failure) return outcome;
  report->mendableErrors = repair::MendableErrors(report->tally);
  FindLineStarts(*report);
  outcome.report = std::move(report);
  return outcome;
}

std::optional<std::string> ReadReportLine(const FileReport& report,
                                          std::uint64_t line) {
  const auto found =
      std::lower_bound(report.lineStarts.begin(), report.lineStarts.end(),
                       std::make_pair(line, std::uint64_t{0}));
  if (found == report.lineStarts.end() || found->first != line) {
    return std::nullopt;
  }
  std::ifstream in(report.path, std::ios::binary);
  if (!in.seekg(static_cast<std::streamoff>(found->second))) {
    return std::nullopt;
  }
  // A record line is 126 columns; a longer one is shown as far as this.
  constexpr std::size_t kShownBytes = 4096;
  std::string text(kShownBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // Nothing there: the file is shorter than when it was checked.
  if (text.empty()) return std::nullopt;
  text.resize(std::min(text.size(), text.find_first_of("\r\n")));
  return text;
}

}  // namespace calvetor
