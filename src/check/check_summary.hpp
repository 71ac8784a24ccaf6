#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/finding.hpp"
#include "records/failure.hpp"

namespace calvetor::check {

// Counts the findings by rule and by severity as they pass.
class FindingTally {
 public:
  void count(const Finding& finding);
  std::uint64_t errors() const { return errors_; }
  std::uint64_t warnings() const { return warnings_; }
  std::uint64_t of(Rule rule) const {
    return perRule_[static_cast<std::size_t>(rule)];
  }

 private:
  std::array<std::uint64_t, kRuleCount> perRule_{};
  std::uint64_t errors_ = 0;
  std::uint64_t warnings_ = 0;
};

// A finding as one Portuguese line: "linha 12, registro 54, campo CFOP
// (colunas 28-31): CFOP inválido; encontrado "4102", esperado ..." with
// the rule's code and severity.
std::string FindingText(const Finding& finding);
// The same, added to the end of `text`.
void AppendFindingText(std::string& text, const Finding& finding);

// The summary lines per rule: code, severity, count and title.
std::string RuleSummaryText(const FindingTally& tally);

// What a merge or a removal reports of the file it wrote.
struct Verification {
  std::optional<Failure> failure;  // the file could not be read
  FindingTally tally;
  std::vector<Finding> first;  // the first findings, at most kShownFindings
};
inline constexpr std::size_t kShownFindings = 5;

Verification VerifyFile(const std::filesystem::path& path, FileRole role);

// "Verificação: nenhum erro", or the counts of errors and warnings followed
// by the first five findings, one a line.
std::string VerificationText(const Verification& verification);

}  // namespace calvetor::check
