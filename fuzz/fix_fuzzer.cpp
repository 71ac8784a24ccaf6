// libFuzzer target: repairs fuzzed bytes as a file and requires that the
// copy holds none of the findings a repair always answers, that the run
// leaves the copy and nothing else, and that repairing the copy changes
// nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "check/file_checker.hpp"
#include "records/record_lines.hpp"
#include "repair/file_repair.hpp"

namespace calvetor::fuzz {
namespace {

// The rules whose findings no repaired copy may have.
bool AlwaysAnswered(check::Rule rule) {
  return rule == check::Rule::LineBreak || rule == check::Rule::AfterTotals ||
         rule == check::Rule::TypeOrder || rule == check::Rule::Unused75 ||
         rule == check::Rule::RepeatedLine;
}

class AnsweredFindings : public check::FindingSink {
 public:
  void add(check::Finding finding) override {
    Require(!AlwaysAnswered(finding.rule),
            "the copy still has a finding of rule " +
                std::string(check::RuleInfo(finding.rule).code) + " at line " +
                std::to_string(finding.line));
  }
};

// A small sort budget, so that sorted runs spill to files now and then.
repair::RepairOutcome Repaired(const std::filesystem::path& source,
                               const std::filesystem::path& copy) {
  repair::RepairRequest request;
  request.source = source;
  request.destination = copy;
  request.sortBudget = 2048;
  return repair::RepairFile(request);
}

void CheckRepair(const std::filesystem::path& folder, std::string_view bytes) {
  const auto source = folder / "arquivo.txt";
  const auto copy = folder / "corrigido.txt";
  const auto again = folder / "de novo.txt";
  WriteFile(source, bytes);
  const repair::RepairOutcome outcome = Repaired(source, copy);
  Require(ReadFile(source) == bytes, "the repair wrote to its source");
  if (!outcome.succeeded()) {
    Require(!std::filesystem::exists(copy), "a failed repair left its copy");
    return;
  }
  const std::string repaired = ReadFile(copy);
  AnsweredFindings findings;
  check::CheckBytes(repaired, findings);
  const repair::RepairOutcome second = Repaired(copy, again);
  if (!second.succeeded() &&
      (second.failure->kind == FailureKind::NothingToRepair ||
       second.failure->kind == FailureKind::BinaryData)) {
    // The repair removed the records before a NUL byte or every record
    // (an unused 75, say): the copy is no SINTEGRA text, and is refused
    // as such a source is.
    Require(IsNotSintegra(RecordLinesOf(copy, FileRole::Checked)),
            "a repaired copy of SINTEGRA text was refused as none");
    Require(!std::filesystem::exists(again), "a refused repair wrote a copy");
    return;
  }
  Require(second.succeeded(), "the repair of a repaired copy failed");
  Require(ReadFile(again) == repaired, "repairing a repaired copy changed it");
  Require(second.report.changes() == 0,
          "repairing a repaired copy reported changes");
  Require(std::distance(std::filesystem::directory_iterator(folder),
                        std::filesystem::directory_iterator{}) == 3,
          "a repair left a file behind");
}

}  // namespace
}  // namespace calvetor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::filesystem::path folder =
      calvetor::fuzz::NewCaseFolder("calvetor-fix-fuzz");
  calvetor::fuzz::CheckRepair(
      folder, std::string_view(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove_all(folder);
  return 0;
}
