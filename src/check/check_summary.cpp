/*
 * Tallies a check's findings, keeps a few to show and words the outcome in Portuguese. VerifyFile
 * runs CheckFile with a VerificationSink, which counts into the caller's Verification, holds early
 * findings in its own two vectors and passes what it gets on to an optional second sink. The held
 * findings reach the Verification when keepFirst moves them there, so that call has to come after
 * the check and before the result is returned. The text functions read only the tally and the
 * findings kept.
 */
#include "check/check_summary.hpp"

#include <charconv>

#include "check/file_checker.hpp"
#include "records/counted_text.hpp"
#include "records/people_numbers.hpp"

namespace calvetor::check {
// The sink stores a reference and a bare pointer and owns neither, so both objects must outlive
// it.
VerificationSink::VerificationSink(Verification& verification,
                                   FindingSink* also)
    : verification_(verification), also_(also) {}

void VerificationSink::add(Finding finding) {
  // Counted first: the finding may be moved away below, and it counts even when there is no room
  // to keep it.
  verification_.tally.count(finding);
  std::vector<Finding>& kept =
      finding.severity() == Severity::Error ? errors_ : warnings_;
  if (kept.size() < kShownFindings) {
    // A copy goes on here because the finding is still to be kept; once the list is full it can be
    // moved instead.
    if (also_ != nullptr) also_->add(finding);
    kept.push_back(std::move(finding));
  } else if (also_ != nullptr) {
    also_->add(std::move(finding));
  }
}

// Either sink may want the texts. With five errors held and no second sink, this is false for an
// error rule but still true for a warning rule until five warnings are held.
bool VerificationSink::keepsTexts(Rule rule) const {
  const std::vector<Finding>& kept =
      RuleInfo(rule).severity == Severity::Error ? errors_ : warnings_;
  return kept.size() < kShownFindings ||
         (also_ != nullptr && also_->keepsTexts(rule));
}

void VerificationSink::counted(Rule rule) {
  verification_.tally.count(rule);
  if (also_ != nullptr) also_->counted(rule);
}

void VerificationSink::keepFirst() {
  std::vector<Finding>& first = verification_.first;
  for (std::vector<Finding>* kept : {&errors_, &warnings_}) {
    for (Finding& finding : *kept) {
      // Tested before each push, across both lists: three errors and five warnings held give three
      // errors and two warnings.
      if (first.size() == kShownFindings) return;
      first.push_back(std::move(finding));
    }
  }
}

void FindingTally::count(Rule rule) {
  ++perRule_[static_cast<std::size_t>(rule)];
  if (RuleInfo(rule).severity == Severity::Error) {
    ++errors_;
  } else {
    ++warnings_;
  }
}

void AppendFindingText(std::string& text, const Finding& finding) {
  const auto number = [&text](std::uint64_t value) {
    // The largest 64-bit number has 20 digits, so the conversion cannot run out of room and its
    // error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
  };
  text += "linha ";
  number(finding.line);
  if (!finding.recordType.empty())
    (text += ", registro ") += finding.recordType;
  if (!finding.field.empty()) (text += ", campo ") += finding.field;
  // Column 0 stands for no columns at all; a single column is written "(coluna 28)", several
  // "(colunas 28-31)".
  if (finding.firstColumn != 0) {
    text +=
        finding.firstColumn == finding.lastColumn ? " (coluna " : " (colunas ";
    number(finding.firstColumn);
    if (finding.firstColumn != finding.lastColumn) {
      text += '-';
      number(finding.lastColumn);
    }
    text += ')';
  }
  const RuleDescription& rule = RuleInfo(finding.rule);
  ((((text += ": ") += SeverityName(rule.severity)) += ' ') += rule.code) +=
      ", ";
  text += finding.text();
  if (!finding.found.empty()) (text += "; encontrado: ") += finding.found;
  if (!finding.expected.empty()) (text += "; esperado: ") += finding.expected;
}

std::string FindingText(const Finding& finding) {
  std::string text;
  AppendFindingText(text, finding);
  return text;
}

std::string RuleSummaryText(const FindingTally& tally) {
  std::string text;
  // Relies on the rules being numbered from 0 up to kRuleCount - 1, the same numbers that index
  // the tally; the lines come out in that order.
  for (std::size_t i = 0; i < kRuleCount; ++i) {
    const auto rule = static_cast<Rule>(i);
    if (tally.of(rule) == 0) continue;
    const RuleDescription& info = RuleInfo(rule);
    text += "  ";
    text += info.code;
    text += " (";
    text += SeverityName(info.severity);
    text += "): " + CountForPeople(tally.of(rule)) + " — ";
    text += info.title;
    text += "\n";
  }
  return text;
}

std::string CheckResultText(const FindingTally& tally) {
  if (tally.errors() == 0 && tally.warnings() == 0) {
    return "Resultado: nenhum problema encontrado.\n";
  }
  return "Resultado: " + Counted(tally.errors(), "erro", "erros") + " e " +
         Counted(tally.warnings(), "aviso", "avisos") +
         ".\nResumo por regra:\n" + RuleSummaryText(tally);
}

Verification VerifyFile(const std::filesystem::path& path, FileRole role,
                        const RunControl& control, FindingSink* also) {
  Verification verification;
  VerificationSink sink(verification, also);
  verification.failure = CheckFile(path, sink, role, &control);
  // CheckFile reports a stop as a failure. It becomes a flag here, or VerificationText would say
  // that the file could not be read.
  if (verification.failure &&
      verification.failure->kind == FailureKind::Cancelled) {
    verification.failure.reset();
    verification.cancelled = true;
  }
  // Done after a failure or a stop too, so that what was found until then is kept.
  sink.keepFirst();
  return verification;
}

std::string VerificationText(const Verification& verification) {
  if (verification.cancelled) {
    return kCheckCancelledLine;
  }
  if (verification.failure) {
    return "Verificação: não foi possível ler o arquivo. " +
           DescribeFailure(*verification.failure) + "\n";
  }
  const FindingTally& tally = verification.tally;
  if (tally.errors() == 0 && tally.warnings() == 0)
    return "Verificação: nenhum erro\n";
  std::string text =
      "Verificação: " + Counted(tally.errors(), "erro", "erros") + " e " +
      Counted(tally.warnings(), "aviso", "avisos");
  // The tally may exceed what was kept: seven errors and two warnings leave five findings of nine,
  // so the text says these are the first ones.
  text += verification.first.size() < tally.errors() + tally.warnings()
              ? "; os primeiros:\n"
              : ":\n";
  for (const Finding& finding : verification.first) {
    text += "  " + FindingText(finding) + "\n";
  }
  return text;
}

}  // namespace calvetor::check
