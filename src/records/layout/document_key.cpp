#include "records/layout/document_key.hpp"

#include <array>
#include <cstring>

#include "records/layout/document_records.hpp"
#include "records/layout/key_columns.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/text_hash.hpp"

namespace calvetor::layout {
namespace {

// A document of 50 is split into one line per CFOP and rate; its IPI (51)
// and its tax withheld (53) into one line per CFOP.
constexpr std::array kFields50 = {&kType,       &k50::cnpj,   &k50::model,
                                  &k50::series, &k50::number, &k50::cfop,
                                  &k50::issuer, &k50::rate};
constexpr std::array kFields51 = {&kType, &k51::cnpj, &k51::series,
                                  &k51::number, &k51::cfop};
constexpr std::array kFields53 = {&kType,       &k53::cnpj,   &k53::model,
                                  &k53::series, &k53::number, &k53::cfop,
                                  &k53::issuer};
constexpr std::array kFields54 = {&kType,          &k54::cnpj,   &k54::model,
                                  &k54::series,    &k54::number, &k54::cfop,
                                  &k54::itemNumber};
// A printer's day, and each of its tax situations.
constexpr std::array kFields60M = {&kType, &kSubtype, &k60::issueDate,
                                   &k60::equipmentSerial};
constexpr std::array kFields60A = {&kType, &kSubtype, &k60::issueDate,
                                   &k60::equipmentSerial, &k60A::taxCode};
// A 61 covers a day's run of numbers of one model, série and subsérie.
constexpr std::array kFields61 = {
    &kType,          &k61::issueDate,   &k61::model,     &k61::series,
    &k61::subseries, &k61::firstNumber, &k61::lastNumber};
constexpr std::array kFields70 = {&kType,       &k70::cnpj,      &k70::model,
                                  &k70::series, &k70::subseries, &k70::number,
                                  &k70::cfop};
// A GNRE is named by its number, paid on one date for one state.
constexpr std::array kFields55 = {&kType, &k55::cnpj, &k55::paymentDate,
                                  &k55::favouredUf, &k55::gnreNumber};
constexpr std::array kFields56 = {&kType,          &k56::cnpj,   &k56::model,
                                  &k56::series,    &k56::number, &k56::cfop,
                                  &k56::itemNumber};
// An item may hold several lots.
constexpr std::array kFields57 = {&kType,           &k57::cnpj,     &k57::model,
                                  &k57::series,     &k57::number,   &k57::cfop,
                                  &k57::itemNumber, &k57::lotNumber};
// A printer's day per product, and each item of its coupons.
constexpr std::array kFields60D = {&kType, &kSubtype, &k60::issueDate,
                                   &k60::equipmentSerial, &k60D::productCode};
constexpr std::array kFields60I = {&kType,
                                   &kSubtype,
                                   &k60::issueDate,
                                   &k60::equipmentSerial,
                                   &k60I::documentModel,
                                   &k60I::coo,
                                   &k60I::itemNumber};
// A month's total per product and rate.
constexpr std::array kFields60R = {&kType, &kSubtype, &k60R::monthYear,
                                   &k60R::productCode, &k60R::taxCode};
constexpr std::array kFields61R = {&kType, &kSubtype, &k61R::monthYear,
                                   &k61R::productCode, &k61R::rate};
// A 71 is one invoice carried by one transport document.
constexpr std::array kFields71 = {&kType,
                                  &k71::cnpj,
                                  &k71::model,
                                  &k71::series,
                                  &k71::subseries,
                                  &k71::number,
                                  &k71::partyCnpj,
                                  &k71::invoiceModel,
                                  &k71::invoiceSeries,
                                  &k71::invoiceNumber};
// An inventory counts a product once a date for each holder.
constexpr std::array kFields74 = {&kType, &k74::inventoryDate,
                                  &k74::productCode, &k74::possessionCode,
                                  &k74::holderCnpj};
// A 76 is split per CFOP, revenue type and rate; a 77 per item.
constexpr std::array kFields76 = {&kType,       &k76::cnpj,        &k76::model,
                                  &k76::series, &k76::subseries,   &k76::number,
                                  &k76::cfop,   &k76::revenueType, &k76::rate};
constexpr std::array kFields77 = {
    &kType,       &k77::cnpj,        &k77::model,
    &k77::series, &k77::subseries,   &k77::number,
    &k77::cfop,   &k77::revenueType, &k77::itemNumber};
// An export: its declaration, registry and invoice; each product of it.
constexpr std::array kFields85 = {
    &kType,      &k85::declaration, &k85::exportRegistry, &k85::invoiceNumber,
    &k85::model, &k85::series};
constexpr std::array kFields86 = {
    &kType,      &k86::exportRegistry, &k86::senderCnpj, &k86::invoiceNumber,
    &k86::model, &k86::series,         &k86::productCode};

// The hash of the key's columns gathered side by side, as
// DocumentKeyHash gives it for any line.
template <const auto& kFields>
std::uint64_t HashOfWholeLine(const char* line) {
  return KeyColumns<kFields>::hash(line);
}

// The key of `kFields`, with the hash of its columns compiled for them.
template <const auto& kFields>
constexpr DocumentKey KeyWith(std::string_view label, std::string_view noun,
                              std::string_view words, bool holdsOrder,
                              bool identicalIsOneFact = true) {
  return {label,
          kFields,
          noun,
          words,
          holdsOrder,
          identicalIsOneFact,
          HashOfWholeLine<kFields>};
}

// A 50, 51 or 53 is sorted by its date, a 70 not at all: their keys
// leave the date out, so their lines are not known to stand together.
constexpr DocumentKey kKey50 = KeyWith<kFields50>(
    "50", "documento", "CNPJ, modelo, série, número, CFOP, emitente e alíquota",
    false);
constexpr DocumentKey kKey51 =
    KeyWith<kFields51>("51", "documento", "CNPJ, série, número e CFOP", false);
constexpr DocumentKey kKey53 = KeyWith<kFields53>(
    "53", "documento", "CNPJ, modelo, série, número, CFOP e emitente", false);
constexpr DocumentKey kKey54 = KeyWith<kFields54>(
    "54", "item", "CNPJ, modelo, série, número, CFOP e número do item", true);
constexpr DocumentKey kKey60M =
    KeyWith<kFields60M>("60M", "registro", "data e equipamento", true);
constexpr DocumentKey kKey60A = KeyWith<kFields60A>(
    "60A", "registro", "data, equipamento e situação tributária ou alíquota",
    true);
constexpr DocumentKey kKey61 = KeyWith<kFields61>(
    "61", "documento",
    "data, modelo, série, subsérie e números inicial e final", true);
constexpr DocumentKey kKey70 = KeyWith<kFields70>(
    "70", "documento", "CNPJ, modelo, série, subsérie, número e CFOP", false);
constexpr DocumentKey kKey75 = KeyWith<kProductKeyFields>(
    "75", "produto", "código do produto e validade", true);
constexpr DocumentKey kKey55 = KeyWith<kFields55>(
    "55", "documento",
    "CNPJ, data do pagamento, UF favorecida e número da GNRE", true);
constexpr DocumentKey kKey56 = KeyWith<kFields56>(
    "56", "item", "CNPJ, modelo, série, número, CFOP e número do item", true);
constexpr DocumentKey kKey57 = KeyWith<kFields57>(
    "57", "item",
    "CNPJ, modelo, série, número, CFOP, número do item e número do lote",
    false);
constexpr DocumentKey kKey60D = KeyWith<kFields60D>(
    "60D", "registro", "data, equipamento e código do produto", true);
constexpr DocumentKey kKey60I = KeyWith<kFields60I>(
    "60I", "item", "data, equipamento, modelo, COO e número do item", true);
constexpr DocumentKey kKey60R = KeyWith<kFields60R>(
    "60R", "registro",
    "mês e ano, código do produto e situação tributária ou alíquota", true,
    false);
constexpr DocumentKey kKey61R = KeyWith<kFields61R>(
    "61R", "registro", "mês e ano, código do produto e alíquota", true, false);
constexpr DocumentKey kKey71 = KeyWith<kFields71>(
    "71", "documento",
    "CNPJ do tomador, modelo, série, subsérie e número do conhecimento, "
    "CNPJ do remetente ou destinatário, modelo, série e número da nota fiscal",
    false);
constexpr DocumentKey kKey74 = KeyWith<kFields74>(
    "74", "produto",
    "data do inventário, código do produto, código de posse e CNPJ do "
    "possuidor",
    false, false);
constexpr DocumentKey kKey76 = KeyWith<kFields76>(
    "76", "documento",
    "CNPJ, modelo, série, subsérie, número, CFOP, tipo de receita e alíquota",
    false);
constexpr DocumentKey kKey77 = KeyWith<kFields77>(
    "77", "item",
    "CNPJ, modelo, série, subsérie, número, CFOP, tipo de receita e número do "
    "item",
    false);
constexpr DocumentKey kKey85 = KeyWith<kFields85>(
    "85", "documento",
    "declaração, registro de exportação, número, modelo e série da nota fiscal",
    false);
constexpr DocumentKey kKey86 = KeyWith<kFields86>(
    "86", "item",
    "registro de exportação, CNPJ do remetente, número, modelo e série da nota "
    "fiscal e código do produto",
    false);

constexpr std::size_t kLongestKey = [] {
  std::size_t longest = 0;
  for (const DocumentKey* key :
       {&kKey50, &kKey51,  &kKey53,  &kKey54,  &kKey55,  &kKey56,
        &kKey57, &kKey60M, &kKey60A, &kKey60D, &kKey60I, &kKey60R,
        &kKey61, &kKey61R, &kKey70,  &kKey71,  &kKey74,  &kKey75,
        &kKey76, &kKey77,  &kKey85,  &kKey86}) {
    std::size_t width = 0;
    for (const Field* field : key->fields) width += field->width;
    longest = width > longest ? width : longest;
  }
  return longest;
}();

}  // namespace

const DocumentKey* DocumentKeyOf(std::string_view line) {
  if (line.size() < kRecordWidth) return nullptr;
  // Every line of a file asks: its characters are compared as such.
  switch (line[0]) {
    case '5':
      switch (line[1]) {
        case '0':
          return &kKey50;
        case '1':
          return &kKey51;
        case '3':
          return &kKey53;
        case '4':
          return &kKey54;
        case '5':
          return &kKey55;
        case '6':
          return &kKey56;
        case '7':
          return &kKey57;
        default:
          return nullptr;
      }
    case '6':
      if (line[1] == '0') {
        switch (line[2]) {
          case 'M':
            return &kKey60M;
          case 'A':
            return &kKey60A;
          case 'D':
            return &kKey60D;
          case 'I':
            return &kKey60I;
          case 'R':
            return &kKey60R;
          default:
            return nullptr;
        }
      }
      if (line[1] == '1') return line[2] == 'R' ? &kKey61R : &kKey61;
      return nullptr;
    case '7':
      switch (line[1]) {
        case '0':
          return &kKey70;
        case '1':
          return &kKey71;
        case '4':
          return &kKey74;
        case '5':
          return &kKey75;
        case '6':
          return &kKey76;
        case '7':
          return &kKey77;
        default:
          return nullptr;
      }
    case '8':
      if (line[1] == '5') return &kKey85;
      if (line[1] == '6') return &kKey86;
      return nullptr;
    default:
      return nullptr;
  }
}

std::uint64_t DocumentKeyHash(std::string_view line, const DocumentKey& key) {
  if (line.size() >= kRecordWidth) return key.hashOfWholeLine(line.data());
  // The fields have fixed widths: side by side, they need no separator,
  // and neighbouring ones are copied as one.
  char text[kLongestKey];
  std::size_t size = 0;
  std::size_t begin = 0;
  std::size_t end = 0;  // [begin, end): columns not yet copied, 0-based
  const auto copy = [&] {
    if (begin < end && begin <= line.size()) {
      const std::string_view part = line.substr(begin, end - begin);
      std::memcpy(text + size, part.data(), part.size());
      size += part.size();
    }
  };
  for (const Field* field : key.fields) {
    const std::size_t first = field->first - 1u;
    if (first != end) {
      copy();
      begin = first;
    }
    end = first + field->width;
  }
  copy();
  return TextHash({text, size});
}

std::uint64_t LineHash(std::string_view line) {
  // Nearly every line holds the layout's width: its hash, of a length
  // known here, is worked out without a loop.
  if (line.size() == kRecordWidth) {
    return TextHash({line.data(), kRecordWidth});
  }
  return TextHash(line);
}

}  // namespace calvetor::layout
