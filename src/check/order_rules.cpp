#include "check/order_rules.hpp"

#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_key.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

constexpr std::array kByDate50 = {&layout::k50::issueDate};
constexpr std::array kByDate51 = {&layout::k51::issueDate};
constexpr std::array kByDate53 = {&layout::k53::issueDate};
constexpr std::array kByDate55 = {&layout::k55::paymentDate};
constexpr std::array kByItem54 = {&layout::k54::cnpj, &layout::k54::series,
                                  &layout::k54::number,
                                  &layout::k54::itemNumber};
constexpr std::array kByItem56 = {&layout::k56::cnpj, &layout::k56::series,
                                  &layout::k56::number,
                                  &layout::k56::itemNumber};
constexpr std::array kByDate61 = {&layout::k61::issueDate};
constexpr std::array kByProduct61R = {&layout::k61R::productCode};
constexpr std::array kByPrinterDay60 = {&layout::k60::issueDate,
                                        &layout::k60::equipmentSerial};
constexpr std::array kByMonth60R = {&layout::k60R::year, &layout::k60R::month,
                                    &layout::k60R::productCode};
constexpr std::array kByProduct75 = {&layout::k75::productCode};

// The fields a type is sorted by, and what they are in words.
struct TypeOrder {
  std::string_view type;
  layout::FieldList fields;
  std::string_view words;
};
constexpr TypeOrder kDocumentOrders[] = {
    {"50", kByDate50, "data"},
    {"51", kByDate51, "data"},
    {"53", kByDate53, "data"},
    {"55", kByDate55, "data"},
    {"54", kByItem54, "CNPJ, série, número e item"},
    {"56", kByItem56, "CNPJ, série, número e item"},
    {"75", kByProduct75, "código do produto"},
};

// Builds the sort key of the line into `key` and says in words what it is
// made of; empty words for a type without a known order.
std::string_view OrderKey(std::string_view t, std::string& key) {
  key.clear();
  const std::string_view type = layout::kType.of(t);
  const char subtype = layout::kSubtype.of(t)[0];
  if (type == "61") {
    // 61R lines come after every 61 line.
    if (subtype == 'R') {
      layout::AppendKey(key.append("1"), t, kByProduct61R);
    } else {
      layout::AppendKey(key.append("0"), t, kByDate61);
    }
    return "data (61), depois código do produto (61R)";
  }
  if (type == "60") {
    const std::size_t rank = std::string_view("MADI").find(subtype);
    if (rank != std::string_view::npos) {
      layout::AppendKey(key.append("0"), t, kByPrinterDay60);
      key.push_back(static_cast<char>('0' + rank));
    } else {
      // 60R: after every 60M, A, D and I line, by year, month and product.
      layout::AppendKey(key.append("1"), t, kByMonth60R);
    }
    return "data, equipamento e subtipo M, A, D, I; 60R por último";
  }
  if (type.size() != 2) return {};
  for (const TypeOrder& order : kDocumentOrders) {
    // Two characters compared as such: every line of a file comes here.
    if (order.type[0] == type[0] && order.type[1] == type[1]) {
      layout::AppendKey(key, t, order.fields);
      return order.words;
    }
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
