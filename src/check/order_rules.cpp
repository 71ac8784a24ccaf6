/*
 * Compares each line's key with that of the line before when both have the same type, and reports
 * a key that goes down. Equal keys pass.
 */
#include "check/order_rules.hpp"

#include "records/totals_record.hpp"

namespace calvetor::check {

void OrderRules::checkLine(const CheckedLine& line, std::string_view key,
                           std::string_view words, Reporter& reporter) {
  if (line.text.size() < kRecordWidth) return;
  if (words.empty()) {
    previousType_ = kNoType;
    return;
  }
  const unsigned type = TypeCode(line.type());
  const bool sameType = type == previousType_;
  if (sameType && CompareKeys(key, previousKey_.view()) < 0) {
    if (!reporter.keepsTexts(Rule::OrderInsideType)) {
      reporter.counted(Rule::OrderInsideType);
    } else {
      reporter.line(line, Rule::OrderInsideType,
                    "depois da linha " + std::to_string(previousLine_),
                    "ordem crescente de " + std::string(words));
    }
  }
  // Kept even after a line out of order: with keys 5, 3, 4 only the 3 is reported.
  previousType_ = type;
  previousKey_.lend(key);
  previousLine_ = line.number;
}

}  // namespace calvetor::check
