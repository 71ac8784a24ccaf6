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

// WriteKey, with the widths known when the line has them all.
template <const auto& kFields>
std::size_t WriteFields(std::string_view line, char* out) {
  if (line.size() >= kRecordWidth) {
    KeyColumns<kFields>::copy(line.data(), out);
    return KeyColumns<kFields>::kWidth;
  }
  return WriteKey(line, kFields, out);
}

// `mark`, which puts a part of a type before or after the other, then
// the fields.
template <const auto& kFields>
std::size_t WriteMarked(char mark, std::string_view line, char* out) {
  out[0] = mark;
  return 1 + WriteFields<kFields>(line, out + 1);
}

// A line cut short holds no more than its fields' whole widths.
template <const auto& kFields>
constexpr bool kFitsWithTwoMarks =
    KeyColumns<kFields>::kWidth + 2 <= OrderKeyText::kCapacity;
static_assert(kFitsWithTwoMarks<kByDate50> && kFitsWithTwoMarks<kByDate51> &&
              kFitsWithTwoMarks<kByDate53> && kFitsWithTwoMarks<kByDate55> &&
              kFitsWithTwoMarks<kByItem54> && kFitsWithTwoMarks<kByItem56> &&
              kFitsWithTwoMarks<kByDate61> &&
              kFitsWithTwoMarks<kByProduct61R> &&
              kFitsWithTwoMarks<kByPrinterDay60> &&
              kFitsWithTwoMarks<kByMonth60R> &&
              kFitsWithTwoMarks<kByProduct75>);

// A printer's day lists its subtypes M, A, D and I in that order; '\0' for
// any other.
char RankOfPrinterSubtype(char subtype) {
  switch (subtype) {
    case 'M':
      return '0';
    case 'A':
      return '1';
    case 'D':
      return '2';
    case 'I':
      return '3';
    default:
      return '\0';
  }
}

constexpr std::string_view kByDate = "data";
constexpr std::string_view kByItem = "CNPJ, série, número e item";

// The order of types 50 to 56, by the type's second digit.
struct DocumentOrder {
  std::size_t (*write)(std::string_view line, char* out);
  std::string_view words;
};
constexpr DocumentOrder kDocumentOrders[] = {
    {WriteFields<kByDate50>, kByDate},
    {WriteFields<kByDate51>, kByDate},
    {nullptr, {}},  // 52: none
    {WriteFields<kByDate53>, kByDate},
    {WriteFields<kByItem54>, kByItem},
    {WriteFields<kByDate55>, kByDate},
    {WriteFields<kByItem56>, kByItem},
};

}  // namespace

std::string_view FillOrderKey(std::string_view line, OrderKeyText& key) {
  char* const out = reinterpret_cast<char*>(key.bytes_.data());
  key.size_ = 0;
  // A line of two columns or fewer has no subtype; one of fewer, no type.
  if (line.size() < 2) return {};
  const char first = line[0];
  const char second = line[1];
  const char subtype = line.size() > 2 ? line[2] : '\0';
  if (first == '6' && second == '1') {
    // 61R lines come after every 61 line.
    key.size_ = subtype == 'R' ? WriteMarked<kByProduct61R>('1', line, out)
                               : WriteMarked<kByDate61>('0', line, out);
    return "data (61), depois código do produto (61R)";
  }
  if (first == '6' && second == '0') {
    const char rank = RankOfPrinterSubtype(subtype);
    if (rank != '\0') {
      std::size_t size = WriteMarked<kByPrinterDay60>('0', line, out);
      out[size++] = rank;
      key.size_ = size;
    } else {
      // 60R: after every 60M, A, D and I line, by year, month and product.
      key.size_ = WriteMarked<kByMonth60R>('1', line, out);
    }
    return "data, equipamento e subtipo M, A, D, I; 60R por último";
  }
  // Every line of a file comes here: its type is found in a step.
  if (first == '5' && second >= '0' && second <= '6') {
    const DocumentOrder& order = kDocumentOrders[second - '0'];
    if (order.write == nullptr) return {};
    key.size_ = order.write(line, out);
    return order.words;
  }
  if (first == '7' && second == '5') {
    key.size_ = WriteFields<kByProduct75>(line, out);
    return "código do produto";
  }
  return {};
}

std::string_view OrderKey(std::string_view line, std::string& key) {
  OrderKeyText built;
  const std::string_view words = FillOrderKey(line, built);
  key.assign(built.view());
  return words;
}

}  // namespace calvetor::layout
