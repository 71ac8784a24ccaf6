// libFuzzer target: merges fuzzed pairs of files with a fuzzed excluded
// type, then writes the copy without type 51 of every merged file, and
// checks each result against a plain model of the rules.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "check/file_checker.hpp"
#include "expected_merge.hpp"
#include "fuzz_case.hpp"
#include "merge/merge_request.hpp"
#include "merge/record51_removal.hpp"
#include "totals_check.hpp"

namespace calvetor::fuzz {
namespace {

std::filesystem::path g_folder;

// Lines of a file the engine wrote: each must end with CR LF.
std::vector<std::string_view> WrittenLines(const std::string& bytes) {
  Require(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n",
          "a written file must end with CR LF");
  std::vector<std::string_view> lines = SplitLines(bytes);
  std::size_t length = 0;
  for (const std::string_view line : lines) length += line.size() + 2;
  Require(length == bytes.size(), "every written line must end with CR LF");
  return lines;
}

std::size_t EntriesInFolder() {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(g_folder), {}));
}

void CheckRefusal(const MergeOutcome& outcome, const ExpectedRefusal& refusal) {
  Require(!outcome.succeeded(), "the merge accepted inputs it must refuse");
  const Failure& failure = *outcome.failure;
  Require(failure.kind == refusal.kind && failure.role == refusal.role &&
              failure.line == refusal.line,
          "wrong refusal: " + DescribeFailure(failure));
  Require(EntriesInFolder() == 2, "a refused merge left a file behind");
}

void CheckCopyWithout51(const std::filesystem::path& merged,
                        const std::vector<std::string_view>& mergedBody,
                        const std::string& companyKey) {
  const RemovalOutcome removal = Record51Removal(merged);
  Require(removal.succeeded(),
          "the removal failed: " +
              (removal.failure ? DescribeFailure(*removal.failure) : ""));
  std::vector<std::string_view> body;
  for (const std::string_view line : mergedBody) {
    if (!IsOfType(line, "51")) body.push_back(line);
  }
  const std::string bytes = ReadFile(removal.copyPath);
  const std::vector<std::string_view> copy = WrittenLines(bytes);
  const std::string fault = TotalsFault(copy, body, companyKey);
  Require(fault.empty(), "copy without type 51: " + fault);
  Require(removal.written.totalLines == copy.size(),
          "removal miscounts its lines");
  Require(EntriesInFolder() == 4, "the removal left an extra file");
  std::filesystem::remove(removal.copyPath);
}

// The checker's rules of structure and of the type-90 lines hold on every
// file the merge writes; the others depend on what the inputs hold.
class StructureFindings : public check::FindingSink {
 public:
  void add(check::Finding finding) override {
    const std::string_view code = check::RuleInfo(finding.rule).code;
    const bool structure = code == "E01" || code == "E03" || code == "E04" ||
                           code == "E05" || code == "L05" ||
                           code.starts_with("T");
    Require(!structure, "the merged file breaks rule " + std::string(code) +
                            " at line " + std::to_string(finding.line) + ": " +
                            std::string(finding.text()));
  }
};

void CheckMerge(const FuzzCase& fuzzCase) {
  // The merge reads past a UTF-8 byte-order mark at the start of a file;
  // the model does not, and that reading has tests of its own.
  for (const std::string_view input : {fuzzCase.origin, fuzzCase.secondary}) {
    if (input.starts_with("\xEF\xBB\xBF")) return;
  }
  const auto origin = g_folder / "origem.txt";
  const auto secondary = g_folder / "secundario.txt";
  const auto destination = g_folder / "destino.txt";
  WriteFile(origin, fuzzCase.origin);
  WriteFile(secondary, fuzzCase.secondary);
  // A text that is no choice cannot reach the merge: the front ends parse
  // it first. It merges as "NENHUM", and the model is told so.
  const ExcludedType excluded =
      ParseExcludedType(fuzzCase.excludedType).value_or(ExcludedType{});
  const MergeOutcome outcome =
      RunMerge({origin, secondary, destination, excluded});
  Require(ReadFile(origin) == fuzzCase.origin, "the merge changed the origin");
  Require(ReadFile(secondary) == fuzzCase.secondary,
          "the merge changed the secondary");

  const ExpectedMerge expected = ModelMerge(fuzzCase.origin, fuzzCase.secondary,
                                            ExcludedTypeText(excluded));
  if (expected.refusal) return CheckRefusal(outcome, *expected.refusal);
  Require(outcome.succeeded(),
          "the merge failed: " +
              (outcome.failure ? DescribeFailure(*outcome.failure) : ""));
  Require(EntriesInFolder() == 3, "the merge left an extra file");

  const std::string bytes = ReadFile(destination);
  const std::vector<std::string_view> merged = WrittenLines(bytes);
  const std::string fault =
      TotalsFault(merged, expected.lines, expected.companyKey);
  Require(fault.empty(), "merged file: " + fault);
  Require(outcome.written.totalLines == merged.size(),
          "merge miscounts its lines");
  StructureFindings structure;
  check::CheckBytes(bytes, structure);
  const std::size_t linesRead = SplitLines(fuzzCase.origin).size() +
                                SplitLines(fuzzCase.secondary).size();
  std::uint64_t writtenOnce = 0;
  for (const std::uint64_t lines : outcome.secondaryShared.sameLineLeftOut) {
    writtenOnce += lines;
  }
  Require(merged.size() - outcome.written.totalsLines +
                  outcome.originLeftOut.total() +
                  outcome.secondaryLeftOut.total() + writtenOnce ==
              linesRead,
          "a line was neither written nor reported as left out");

  CheckCopyWithout51(destination, expected.lines, expected.companyKey);
  Require(ReadFile(destination) == bytes,
          "the removal changed the merged file");
  std::filesystem::remove(destination);
}

}  // namespace
}  // namespace calvetor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  calvetor::fuzz::g_folder = calvetor::fuzz::NewCaseFolder("calvetor-fuzz");
  calvetor::fuzz::CheckMerge(calvetor::fuzz::DecodeFuzzCase(data, size));
  std::filesystem::remove_all(calvetor::fuzz::g_folder);
  return 0;
}
