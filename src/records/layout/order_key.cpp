#include "records/layout/order_key.hpp"

#include "records/layout/document_records.hpp"
#include "records/layout/key_columns.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_key.hpp"

namespace calvetor::layout {
namespace {

constexpr std::array kByDate50 = {&k50::issueDate};
constexpr std::array kByDate51 = {&k51::issueDate};
constexpr std::array kByDate53 = {&k53::issueDate};
constexpr std::array kByDate55 = {&k55::paymentDate};
constexpr std::array kByItem54 = {&k54::cnpj, &k54::series, &k54::number,
                                  &k54::itemNumber};
constexpr std::array kByItem56 = {&k56::cnpj, &k56::series, &k56::number,
                                  &k56::itemNumber};
constexpr std::array kByDate61 = {&k61::issueDate};
constexpr std::array kByProduct61R = {&k61R::productCode};
constexpr std::array kByPrinterDay60 = {&k60::issueDate, &k60::equipmentSerial};
constexpr std::array kByMonth60R = {&k60R::year, &k60R::month,
                                    &k60R::productCode};
constexpr std::array kByProduct75 = {&k75::productCode};

// Appends the fields' columns of the line, as AppendKey does: with the
// widths known, when the line has them all.
template <const auto& kFields>
void AppendFields(std::string& key, std::string_view line) {
  if (line.size() >= kRecordWidth) {
    KeyColumns<kFields>::append(key, line.data());
  } else {
    AppendKey(key, line, kFields);
  }
}

// The fields a type is sorted by, and what they are in words.
struct TypeOrder {
  std::string_view type;
  void (*append)(std::string& key, std::string_view line);
  std::string_view words;
};
constexpr TypeOrder kDocumentOrders[] = {
    {"50", AppendFields<kByDate50>, "data"},
    {"51", AppendFields<kByDate51>, "data"},
    {"53", AppendFields<kByDate53>, "data"},
    {"55", AppendFields<kByDate55>, "data"},
    {"54", AppendFields<kByItem54>, "CNPJ, série, número e item"},
    {"56", AppendFields<kByItem56>, "CNPJ, série, número e item"},
    {"75", AppendFields<kByProduct75>, "código do produto"},
};

}  // namespace

std::string_view OrderKey(std::string_view line, std::string& key) {
  key.clear();
  return AppendOrderKey(line, key);
}

std::string_view AppendOrderKey(std::string_view line, std::string& key) {
  const std::string_view type = kType.of(line);
  // A line of two columns or fewer has no subtype.
  const std::string_view subtypeColumn = kSubtype.of(line);
  const char subtype = subtypeColumn.empty() ? '\0' : subtypeColumn[0];
  if (type == "61") {
    // 61R lines come after every 61 line.
    if (subtype == 'R') {
      AppendFields<kByProduct61R>(key.append("1"), line);
    } else {
      AppendFields<kByDate61>(key.append("0"), line);
    }
    return "data (61), depois código do produto (61R)";
  }
  if (type == "60") {
    const std::size_t rank = std::string_view("MADI").find(subtype);
    if (rank != std::string_view::npos) {
      AppendFields<kByPrinterDay60>(key.append("0"), line);
      key.push_back(static_cast<char>('0' + rank));
    } else {
      // 60R: after every 60M, A, D and I line, by year, month and product.
      AppendFields<kByMonth60R>(key.append("1"), line);
    }
    return "data, equipamento e subtipo M, A, D, I; 60R por último";
  }
  if (type.size() != 2) return {};
  for (const TypeOrder& order : kDocumentOrders) {
    // Two characters compared as such: every line of a file comes here.
    if (order.type[0] == type[0] && order.type[1] == type[1]) {
      order.append(key, line);
      return order.words;
    }
  }
  return {};
}

}  // namespace calvetor::layout
