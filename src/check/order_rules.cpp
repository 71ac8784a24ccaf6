#include "check/order_rules.hpp"

#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

std::string_view Cols(std::string_view text, std::size_t first, std::size_t last) {
  return text.substr(first - 1, last - first + 1);
}

// Builds the sort key of the line into `key` and says in words what it is
// made of; empty words for a type without a known order.
std::string_view OrderKey(std::string_view t, std::string& key) {
  key.clear();
  const std::string_view type = t.substr(0, 2);
  if (type == "50" || type == "51" || type == "53" || type == "55") {
    key.append(Cols(t, 31, 38));
    return "data";
  }
  if (type == "54" || type == "56") {
    key.append(Cols(t, 3, 16)).append(Cols(t, 19, 27)).append(Cols(t, 35, 37));
    return "CNPJ, série, número e item";
  }
  if (type == "61") {
    // 61R lines come after every 61 line.
    if (t[2] == 'R') {
      key.append("1").append(Cols(t, 10, 23));
    } else {
      key.append("0").append(Cols(t, 31, 38));
    }
    return "data (61), depois código do produto (61R)";
  }
  if (type == "60") {
    const std::size_t rank = std::string_view("MADI").find(t[2]);
    if (rank != std::string_view::npos) {
      key.append("0").append(Cols(t, 4, 31)).push_back(static_cast<char>('0' + rank));
    } else {
      // 60R: after every 60M, A, D and I line, by month, year and product.
      key.append("1").append(Cols(t, 6, 9)).append(Cols(t, 4, 5)).append(Cols(t, 10, 23));
    }
    return "data, equipamento e subtipo M, A, D, I; 60R por último";
  }
  if (type == "75") {
    key.append(Cols(t, 19, 32));
    return "código do produto";
  }
  return {};
}

}  // namespace

void OrderRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  if (line.text.size() < kRecordWidth) return;
  const std::string_view words = OrderKey(line.text, key_);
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
