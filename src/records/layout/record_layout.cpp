/*
 * Picks the layout of a line from its type and, for 60, 61 and 88, its subtype, and gives the
 * label a line goes by. Other types go through a table indexed by their number; an unknown one
 * yields null. The layouts and tables are compile-time constants, so pointers to them stay valid
 * for the whole run. The label comes from the text alone, so a line without a layout can still be
 * named.
 */
#include "records/layout/record_layout.hpp"

#include <array>
#include <cctype>

#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/state_records.hpp"

namespace calvetor::layout {
namespace {

// Types whose first two columns alone choose the layout.
constexpr RecordLayout kPlainLayouts[] = {
    {"10", k10::kFields}, {"11", k11::kFields}, {"50", k50::kFields},
    {"51", k51::kFields}, {"53", k53::kFields}, {"54", k54::kFields},
    {"55", k55::kFields}, {"56", k56::kFields}, {"57", k57::kFields},
    {"70", k70::kFields}, {"71", k71::kFields}, {"76", k76::kFields},
    {"77", k77::kFields}, {"74", k74::kFields}, {"75", k75::kFields},
    {"85", k85::kFields}, {"86", k86::kFields},
};

// SME and SMS share one field list and differ only by label. ProductCodePlaceOf compares labels
// too, so their spelling must match its table.
constexpr RecordLayout kLayout60M{"60M", k60M::kFields},
    kLayout60A{"60A", k60A::kFields}, kLayout60D{"60D", k60D::kFields},
    kLayout60I{"60I", k60I::kFields}, kLayout60R{"60R", k60R::kFields},
    kLayout61{"61", k61::kFields}, kLayout61R{"61R", k61R::kFields},
    kLayout88Sme{"88SME", k88NoMovement::kFields},
    kLayout88Sms{"88SMS", k88NoMovement::kFields},
    kLayout88Ean{"88EAN", k88Ean::kFields};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Needs two digits: "54" gives 54, and "99" the table's last slot.
constexpr std::size_t TypeNumber(std::string_view type) {
  return static_cast<std::size_t>((type[0] - '0') * 10 + (type[1] - '0'));
}

// Every line of a file asks for its layout: a table by the type's number
// answers without comparing labels.
constexpr auto kPlainLayoutByType = [] {
  // Slots without a layout, such as 52, stay null.
  std::array<const RecordLayout*, 100> table{};
  for (const RecordLayout& layout : kPlainLayouts) {
    table[TypeNumber(layout.label)] = &layout;
  }
  return table;
}();

const RecordLayout* PrinterLayoutOf(char subtype) {
  switch (subtype) {
    case 'M':
      return &kLayout60M;
    case 'A':
      return &kLayout60A;
    case 'D':
      return &kLayout60D;
    case 'I':
      return &kLayout60I;
    case 'R':
      return &kLayout60R;
    default:
      return nullptr;
  }
}

const RecordLayout* StateLayoutOf(std::string_view subtype) {
  if (subtype == "SME") return &kLayout88Sme;
  if (subtype == "SMS") return &kLayout88Sms;
  if (subtype == "EAN") return &kLayout88Ean;
  return nullptr;
}

}  // namespace

const RecordLayout* LayoutOf(std::string_view line) {
  // Ensures there is a subtype character to read below.
  if (line.size() < 3) return nullptr;
  const std::string_view type = kType.of(line);
  const char subtype = kSubtype.of(line)[0];
  if (type == "60") return PrinterLayoutOf(subtype);
  if (type == "61") return subtype == 'R' ? &kLayout61R : &kLayout61;
  if (type == "88") return StateLayoutOf(k88::subtype.of(line));
  // Without this test a type like "A0" would give 170, past the table's 100 slots.
  if (!IsDigit(type[0]) || !IsDigit(type[1])) return nullptr;
  return kPlainLayoutByType[TypeNumber(type)];
}

std::span<const RecordLayout* const> AllLayouts() {
  static constexpr auto kAll = [] {
    // The 10 counts the layouts listed below; a larger number would leave null entries at the end.
    std::array<const RecordLayout*, std::size(kPlainLayouts) + 10> all{};
    std::size_t next = 0;
    for (const RecordLayout& layout : kPlainLayouts) all[next++] = &layout;
    for (const RecordLayout* layout :
         {&kLayout60M, &kLayout60A, &kLayout60D, &kLayout60I, &kLayout60R,
          &kLayout61, &kLayout61R, &kLayout88Sme, &kLayout88Sms,
          &kLayout88Ean}) {
      all[next++] = layout;
    }
    return all;
  }();
  return kAll;
}

// Returns a view into the line, valid only as long as its text. An unknown subtype is left out:
// 60X gives 60.
std::string_view RecordLabel(std::string_view line) {
  const std::string_view type = kType.of(line);
  if (type == "60" && line.size() > 2 &&
      std::string_view("MADIR").find(line[2]) != std::string_view::npos) {
    return line.substr(0, 3);
  }
  if (type == "61" && line.size() > 2 && line[2] == 'R') {
    return line.substr(0, 3);
  }
  if (type == "88") {
    // State subtypes are letters, but the SAPI ones of Minas end in two
    // digits (88SP02), and the CNPJ right after 88SME is digits too.
    std::size_t end = 2;
    // Takes six letters at most. 88SME before a CNPJ stops at the first digit; 88SP02 stops after
    // SP, and the test below adds 02.
    while (end < line.size() && end < 8 &&
           std::isupper(static_cast<unsigned char>(line[end]))) {
      ++end;
    }
    if (line.substr(2, end - 2) == "SP" && line.size() >= end + 2 &&
        std::isdigit(static_cast<unsigned char>(line[end])) &&
        std::isdigit(static_cast<unsigned char>(line[end + 1]))) {
      end += 2;
    }
    return line.substr(0, end);
  }
  return type;
}

}  // namespace calvetor::layout
