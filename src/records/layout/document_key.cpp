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

// The hash of the key's columns gathered side by side, as
// DocumentKeyHash gives it for any line.
template <const auto& kFields>
std::uint64_t HashOfWholeLine(const char* line) {
  return KeyColumns<kFields>::hash(line);
}

// The key of `kFields`, with the hash of its columns compiled for them.
template <const auto& kFields>
constexpr DocumentKey KeyWith(std::string_view label, std::string_view noun,
                              std::string_view words, bool holdsOrder) {
  return {label, kFields, noun, words, holdsOrder, HashOfWholeLine<kFields>};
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

constexpr std::size_t kLongestKey = [] {
  std::size_t longest = 0;
  for (const DocumentKey* key : {&kKey50, &kKey51, &kKey53, &kKey54, &kKey60M,
                                 &kKey60A, &kKey61, &kKey70, &kKey75}) {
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
        default:
          return nullptr;
      }
    case '6':
      if (line[1] == '0') {
        if (line[2] == 'M') return &kKey60M;
        if (line[2] == 'A') return &kKey60A;
      } else if (line[1] == '1' && line[2] != 'R') {
        return &kKey61;
      }
      return nullptr;
    case '7':
      if (line[1] == '0') return &kKey70;
      if (line[1] == '5') return &kKey75;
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
