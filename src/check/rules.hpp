#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calvetor::check {

// An error makes the state's validator reject the file; a warning marks a
// rule that is reported but not certain, or one the validator only warns on.
enum class Severity : std::uint8_t { Error, Warning };

// Every rule of the checker. The codes shown to users (RuleInfo) are
// stable: programs that read `check --format json` depend on them.
enum class Rule : std::uint8_t {
  LineLength,
  LineBreak,
  LongType88,
  Encoding,
  AfterTotals,
  Header10Place,
  Header11Place,
  TypeOrder,
  UnknownType,
  MissingTotals,
  NotSintegra,
  TotalsCompany,
  TotalsCount,
  TotalsForbiddenPair,
  TotalsGrandTotal,
  TotalsLayout,
  TotalsLineCount,
  NotDigits,
  BadDate,
  BadCode,
  MissingText,
  BadCfop,
  ItemNumber,
  CstAboveItem990,
  FillerNotBlank,
  BadCnpjCpf,
  AlphanumericCnpj,
  BadUf,
  BadIeFormat,
  BadIeNumber,
  PeriodNotMonth,
  DateOutsidePeriod,
  ItemWithoutDocument,
  IpiWithoutDocument,
  StWithoutDocument,
  CargoWithoutTransport,
  ProductWithout75,
  Unused75,
  RepeatedLine,
  RepeatedDocument,
  PrinterLineWithout60M,
  OrderInsideType,
  NoMovementBesideMovement,
};
inline constexpr std::size_t kRuleCount =
    static_cast<std::size_t>(Rule::NoMovementBesideMovement) + 1;

struct RuleDescription {
  std::string_view code;  // "L01"
  Severity severity;
  bool certain;             // stated by an official text, not only reported
  std::string_view title;   // Portuguese, for summaries and the manual
  std::string_view advice;  // Portuguese: what to do about a finding of it
};

const RuleDescription& RuleInfo(Rule rule);

inline constexpr std::string_view SeverityName(Severity severity) {
  return severity == Severity::Error ? "erro" : "aviso";
}

}  // namespace calvetor::check
