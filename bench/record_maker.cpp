#include "record_maker.hpp"

#include <array>
#include <string_view>

#include "fixed_width_line.hpp"

namespace calvetor::bench {
namespace {

constexpr std::uint64_t kCompanyCnpj = 12345678000195;
constexpr std::string_view kCompanyIe = "110042490114";
constexpr std::uint64_t kFirstDay = 20240301;
constexpr std::uint64_t kLastDay = 20240331;

constexpr std::array<std::string_view, 6> kStates = {"SP", "MG", "RJ",
                                                    "PR", "SC", "BA"};
constexpr std::array<std::string_view, 4> kSaleCfops = {"5102", "5405",
                                                       "6102", "1102"};
constexpr std::array<std::string_view, 5> kProductWords = {
    "PARAFUSO SEXTAVADO", "CABO FLEXIVEL 2,5MM", "TINTA ACRILICA BRANCA",
    "LUVA DE PROTE\xC7\xC3O", "FITA ISOLANTE 20M"};

}  // namespace

std::string RecordMaker::header10() const {
  return FixedWidthLine("10")
      .number(kCompanyCnpj, 14)
      .text(kCompanyIe, 14)
      .text("COMERCIAL S\xC3O JO\xC3O DE FERRAGENS LTDA", 35)
      .text("S\xC3O JOS\xC9 DOS CAMPOS", 30)
      .text("SP", 2)
      .number(1239214000, 10)
      .number(kFirstDay, 8)
      .number(kLastDay, 8)
      .text("3", 1)
      .text("3", 1)
      .text("1", 1)
      .finish();
}

std::string RecordMaker::header11() const {
  return FixedWidthLine("11")
      .text("AVENIDA DOUTOR NELSON D'\xC1VILA", 34)
      .number(1450, 5)
      .text("SALA 3", 22)
      .text("CENTRO", 15)
      .number(12245030, 8)
      .text("MARIA APARECIDA DA CONCEI\xC7\xC3O", 28)
      .number(12392140000, 12)
      .finish();
}

std::string RecordMaker::invoice50() {
  const std::uint64_t total = money(5'000'000);
  return FixedWidthLine("50")
      .number(partnerCnpj(), 14)
      .text("ISENTO", 14)
      .number(dayOfMonth(), 8)
      .text(kStates[below(kStates.size())], 2)
      .text("55", 2)
      .text("1", 3)
      .number(++invoiceNumber_, 6)
      .text(kSaleCfops[below(kSaleCfops.size())], 4)
      .text("P", 1)
      .number(total, 13)
      .number(total, 13)
      .number(total * 18 / 100, 13)
      .number(0, 13)
      .number(0, 13)
      .number(1800, 4)
      .text("N", 1)
      .finish();
}

std::string RecordMaker::invoiceIpi51() {
  const std::uint64_t total = money(5'000'000);
  return FixedWidthLine("51")
      .number(partnerCnpj(), 14)
      .text("ISENTO", 14)
      .number(dayOfMonth(), 8)
      .text(kStates[below(kStates.size())], 2)
      .text("1", 3)
      .number(++invoiceNumber_, 6)
      .text(kSaleCfops[below(kSaleCfops.size())], 4)
      .number(total, 13)
      .number(total / 10, 13)
      .number(0, 13)
      .number(0, 13)
      .blanks(20)
      .text("N", 1)
      .finish();
}

std::string RecordMaker::invoiceItem54() {
  const std::uint64_t value = money(1'000'000);
  return FixedWidthLine("54")
      .number(partnerCnpj(), 14)
      .text("55", 2)
      .text("1", 3)
      .number(invoiceNumber_ + below(50), 6)
      .text(kSaleCfops[below(kSaleCfops.size())], 4)
      .text("000", 3)
      .number(++itemNumber_ % 990 + 1, 3)
      .number(below(100000), 14)
      .number(below(100000000), 11)
      .number(value, 12)
      .number(0, 12)
      .number(value, 12)
      .number(0, 12)
      .number(0, 12)
      .number(1800, 4)
      .finish();
}

// Alternates the summary of a fiscal printer's day ("M") with the totals
// of one tax situation ("A"), as a real file does.
std::string RecordMaker::fiscalPrinter60() {
  FixedWidthLine line("60");
  const std::uint64_t day = dayOfMonth();
  if (below(4) == 0) {
    const std::uint64_t first = receiptNumber_;
    receiptNumber_ += 1 + below(300);
    return line.text("M", 1)
        .number(day, 8)
        .text("BE091010100011223344", 20)
        .number(1, 3)
        .text("2D", 2)
        .number(first, 6)
        .number(receiptNumber_, 6)
        .number(day % 1000, 6)
        .number(1, 3)
        .number(money(10'000'000), 16)
        .number(money(9'000'000'000), 16)
        .blanks(37)
        .finish();
  }
  return line.text("A", 1)
      .number(day, 8)
      .text("BE091010100011223344", 20)
      .number(1800, 4)
      .number(money(1'000'000), 12)
      .blanks(79)
      .finish();
}

std::string RecordMaker::transport70() {
  const std::uint64_t total = money(300'000);
  return FixedWidthLine("70")
      .number(partnerCnpj(), 14)
      .text("ISENTO", 14)
      .number(dayOfMonth(), 8)
      .text(kStates[below(kStates.size())], 2)
      .text("57", 2)
      .text("1", 1)
      .blanks(2)
      .number(++invoiceNumber_, 6)
      .text("1353", 4)
      .number(total, 13)
      .number(total, 14)
      .number(total * 12 / 100, 14)
      .number(0, 14)
      .number(0, 14)
      .text("1", 1)
      .text("N", 1)
      .finish();
}

std::string RecordMaker::product75(std::uint64_t productNumber) const {
  const std::string_view word =
      kProductWords[productNumber % kProductWords.size()];
  return FixedWidthLine("75")
      .number(kFirstDay, 8)
      .number(kLastDay, 8)
      .number(productNumber, 14)
      .number(73181500 + productNumber % 97, 8)
      .text(std::string(word) + " " + std::to_string(productNumber), 53)
      .text("UN", 6)
      .number(0, 5)
      .number(1800, 4)
      .number(0, 5)
      .number(0, 13)
      .finish();
}

// Electricity and telecommunication items, which some states ask for in
// type 88; none carries the "Sem" mark.
std::string RecordMaker::extra88() {
  return FixedWidthLine("88")
      .text("EC", 2)
      .number(partnerCnpj(), 14)
      .text("06", 2)
      .text("U", 3)
      .number(++invoiceNumber_, 9)
      .number(dayOfMonth(), 8)
      .number(money(1'000'000), 13)
      .number(money(100'000), 13)
      .blanks(60)
      .finish();
}

}  // namespace calvetor::bench
