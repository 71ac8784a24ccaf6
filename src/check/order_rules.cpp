#include "check/order_rules.hpp"

#include "records/totals_record.hpp"

namespace calvetor::check {

void OrderRules::checkLine(const CheckedLine& line, std::string_view key,
                           std::string_view words, Reporter& reporter) {
  if (line.text.size() < kRecordWidth) return;
  if (words.empty()) {
    previousType_.clear();
    return;
  }
  const bool sameType = line.type() == previousType_;
  if (sameType && key < std::string_view(previousKey_)) {
    reporter.line(line, Rule::OrderInsideType,
                  "depois da linha " + std::to_string(previousLine_),
                  "ordem crescente de " + std::string(words));
  }
  if (!sameType) previousType_ = line.type();
  previousKey_.assign(key);
  previousLine_ = line.number;
}

}  // namespace calvetor::check
