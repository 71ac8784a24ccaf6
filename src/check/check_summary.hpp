#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/finding.hpp"
#include "records/failure.hpp"
#include "records/run_control.hpp"

namespace calvetor::check {

// Counts the findings by rule and by severity as they pass.
class FindingTally {
 public:
  void count(const Finding& finding) { count(finding.rule); }
  void count(Rule rule);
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

// The end of a check's text: "Resultado: nenhum problema encontrado.", or
// the counts followed by the summary per rule.
std::string CheckResultText(const FindingTally& tally);

// What a merge or a removal reports of the file it wrote.
struct Verification {
  std::optional<Failure> failure;  // the file could not be read
  bool cancelled = false;          // stopped by the user; the tally is partial
  FindingTally tally;
  // At most kShownFindings: the first errors, then the first warnings.
  std::vector<Finding> first;
};
inline constexpr std::size_t kShownFindings = 5;

// Keeps the findings of a check in a Verification as they pass: the
// first of each severity, so that errors found late in a file are shown
// before warnings found early. Every finding goes on to `also`, when
// given: a front end's own sink, which keeps what it shows.
class VerificationSink : public FindingSink {
 public:
  explicit VerificationSink(Verification& verification,
                            FindingSink* also = nullptr);
  void add(Finding finding) override;
  // Past the first findings of each severity, only counts.
  bool keepsTexts(Rule rule) const override;
  void counted(Rule rule) override;
  // Errors first, then warnings, each in the order of the lines. Call
  // once, after the last finding.
  void keepFirst();

 private:
  Verification& verification_;
  FindingSink* also_;
  std::vector<Finding> errors_;
  std::vector<Finding> warnings_;
};

// Checks the file, telling `control` how far it got; a stop requested
// through it ends the check as cancelled. Every finding goes on to
// `also`, when given.
Verification VerifyFile(const std::filesystem::path& path, FileRole role,
                        const RunControl& control = {},
                        FindingSink* also = nullptr);

// The same for a file just written: when the tap of `control` is a
// WrittenCheck that heard the whole file, its check is taken instead of a
// second reading of the file; `also` is then the one that check was
// given.
Verification VerifyWrittenFile(const std::filesystem::path& path, FileRole role,
                               const RunControl& control,
                               FindingSink* also = nullptr);

// What a check stopped once its file is named says, a line.
inline constexpr const char* kCheckCancelledLine =
    "Verificação cancelada: o arquivo foi gravado, mas não foi verificado.\n";

// "Verificação: nenhum erro", or the counts of errors and warnings followed
// by the first five findings, one a line, errors first.
std::string VerificationText(const Verification& verification);

}  // namespace calvetor::check
