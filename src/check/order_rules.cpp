#include "check/order_rules.hpp"

#include "records/layout/order_key.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {

void OrderRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  if (line.text.size() < kRecordWidth) return;
  const std::string_view words = layout::OrderKey(line.text, key_);
  if (words.empty()) {
    previousType_.clear();
    return;
  }
  if (line.type() == previousType_ && key_ < previousKey_) {
    reporter.line(line, Rule::OrderInsideType,
                  "depois da linha " + std::to_string(previousLine_),
                  "ordem crescente de " + std::string(words));
  }
  previousType_ = line.type();
  previousKey_.swap(key_);
  previousLine_ = line.number;
}

}  // namespace calvetor::check
