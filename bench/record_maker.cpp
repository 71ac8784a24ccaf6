/*
 * Turns a seeded random engine and running counters into finished record lines, built with
 * FixedWidthLine, whose finish() throws if the columns do not add up. invoice50() remembers its
 * invoices, and invoiceIpi51() and invoiceItem54() repeat them, so the 50 block has to be made
 * before the 51 and 54 blocks. startBlock() goes ahead of each block with its exact number of
 * lines, because dates and items per invoice are spread over that number. The lines draw from one
 * shared engine, so adding, dropping or reordering a draw changes what comes after it.
 */
#include "record_maker.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <string_view>

#include "fixed_width_line.hpp"

namespace calvetor::bench {
namespace {

constexpr std::uint64_t kCompanyRoot = 12345678;
constexpr std::string_view kCompanyIe = "110042490114";
// dayOfMonth() adds 0 to 30 to this as a plain integer, which gives real dates only because the
// month has 31 days and the sum never leaves it.
constexpr std::uint64_t kFirstDay = 20240301;
constexpr std::uint64_t kLastDay = 20240331;

// Invoice keeps views into this table and the next, so the text has to outlive the RecordMaker.
constexpr std::array<std::string_view, 6> kStates = {"SP", "MG", "RJ",
                                                     "PR", "SC", "BA"};
constexpr std::array<std::string_view, 4> kSaleCfops = {"5102", "5405", "6102",
                                                        "1102"};
// Accented letters are written as single bytes because FixedWidthLine counts bytes as columns; in
// UTF-8 each would take two and shift the text's padding.
constexpr std::array<std::string_view, 5> kProductWords = {
    "PARAFUSO SEXTAVADO", "CABO FLEXIVEL 2,5MM", "TINTA ACRILICA BRANCA",
    "LUVA DE PROTE\xC7\xC3O", "FITA ISOLANTE 20M"};

// The CNPJ of a base of twelve digits with its two check digits.
std::uint64_t WithCheckDigits(std::uint64_t base) {
  // Only the lowest twelve digits of the base are taken, with leading zeros kept.
  int digits[14];
  for (int i = 11; i >= 0; --i, base /= 10)
    digits[i] = static_cast<int>(base % 10);
  // The first pass skips the leading 6 and weighs twelve digits from 5 on; the second uses the
  // whole table and includes the digit just found. For 123456780001 the sums are 222 and 237, the
  // remainders by 11 are 2 and 6, and the check digits 9 and 5.
  static constexpr int kWeights[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int length = 12; length <= 13; ++length) {
    int sum = 0;
    for (int i = 0; i < length; ++i)
      sum += digits[i] * kWeights[i + 13 - length];
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0.
    digits[length] = sum % 11 < 2 ? 0 : 11 - sum % 11;
  }
  std::uint64_t cnpj = 0;
  for (const int digit : digits)
    cnpj = cnpj * 10 + static_cast<std::uint64_t>(digit);
  return cnpj;
}

}  // namespace

// Company 0 gives 12345678000195, the same value companyCnpj_ starts with.
void RecordMaker::forCompany(std::uint64_t company) {
  // The root of eight digits, branch 0001.
  companyCnpj_ = WithCheckDigits((kCompanyRoot + company) * 10000 + 1);
}

void RecordMaker::startBlock(std::uint64_t lines) {
  // An empty block counts as one line, since dayOfMonth() divides by this.
  blockLines_ = lines > 0 ? lines : 1;
  blockLine_ = 0;
  itemsWritten_ = 0;
}

std::uint64_t RecordMaker::dayOfMonth() {
  return kFirstDay + (blockLine_++ * 31) / blockLines_;
}

std::uint64_t RecordMaker::partnerCnpj() {
  // The offset keeps the base at twelve digits with no leading zero.
  if (parties_ == 0) return WithCheckDigits(100000000000 + below(899999999999));
  // The pool is filled in one go on the first call; later calls draw just an index.
  while (partyCnpjs_.size() < parties_) {
    partyCnpjs_.push_back(WithCheckDigits(100000000000 + below(899999999999)));
  }
  return partyCnpjs_[below(parties_)];
}

// Random, but never so many or so few that the items left could not give
// each invoice left one or two: an invoice without items, or a second
// pass over the invoices, would make findings a retailer's file has not.
std::uint64_t RecordMaker::itemsOfNextInvoice() {
  const std::uint64_t itemsLeft = blockLines_ - itemsWritten_;
  // Counts the invoice about to start, so itemInvoice_ must still be inside itemOrder_ or the
  // unsigned subtraction wraps. With 5 items for 3 invoices the choice is free; if it falls on 1,
  // the 4 items left for 2 invoices force 2 each.
  const std::uint64_t invoicesLeft = itemOrder_.size() - itemInvoice_;
  if (itemsLeft >= 2 * invoicesLeft) return 2;
  if (itemsLeft <= invoicesLeft) return 1;
  return 1 + below(2);
}

// Items go through the invoices by CNPJ and number, about as many each.
const RecordMaker::Invoice& RecordMaker::nextItemInvoice() {
  // The order is built once, at the first item, so invoices added later get no items. Indexes are
  // sorted rather than invoices_ itself, because invoiceIpi51() relies on the order in which the
  // invoices were made.
  if (itemOrder_.empty()) {
    for (std::size_t i = 0; i < invoices_.size(); ++i) itemOrder_.push_back(i);
    std::sort(itemOrder_.begin(), itemOrder_.end(),
              [this](std::size_t a, std::size_t b) {
                return std::tie(invoices_[a].cnpj, invoices_[a].number) <
                       std::tie(invoices_[b].cnpj, invoices_[b].number);
              });
  }
  if (fewItemsAnInvoice_) {
    if (itemsOfInvoice_ == 0) itemsOfInvoice_ = itemsOfNextInvoice();
    if (itemNumber_ == itemsOfInvoice_) {
      itemNumber_ = 0;
      ++itemInvoice_;
      itemsOfInvoice_ =
          itemInvoice_ < itemOrder_.size() ? itemsOfNextInvoice() : 2;
    }
    ++itemsWritten_;
  } else {
    // The added one keeps the block within a single pass: 1000 items over 300 invoices go 4 to an
    // invoice and stop after 250 of them.
    const std::uint64_t perInvoice = blockLines_ / itemOrder_.size() + 1;
    if (itemNumber_ == perInvoice) {
      itemNumber_ = 0;
      ++itemInvoice_;
    }
  }
  ++itemNumber_;
  return invoices_[itemOrder_[itemInvoice_ % itemOrder_.size()]];
}

std::string RecordMaker::header10() const {
  return FixedWidthLine("10")
      .number(companyCnpj_, 14)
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

// Every other invoice is of model 01, which a type-51 record can follow.
std::string RecordMaker::invoice50() {
  const std::uint64_t total = money(5'000'000);
  // Braced initializers run from left to right, so the draws come in a fixed order. The model
  // follows the index the invoice is about to get: even ones are 01.
  const Invoice invoice{partnerCnpj(),
                        dayOfMonth(),
                        kStates[below(kStates.size())],
                        invoices_.size() % 2 == 0 ? "01" : "55",
                        ++invoiceNumber_,
                        kSaleCfops[below(kSaleCfops.size())]};
  invoices_.push_back(invoice);
  return FixedWidthLine("50")
      .number(invoice.cnpj, 14)
      .text("ISENTO", 14)
      .number(invoice.day, 8)
      .text(invoice.state, 2)
      .text(invoice.model, 2)
      .text("1", 3)
      .number(invoice.number, 6)
      .text(invoice.cfop, 4)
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

// The IPI of the invoices of model 01, in their order; past them, of
// invoices that the file does not have.
std::string RecordMaker::invoiceIpi51() {
  const std::uint64_t total = money(5'000'000);
  // Made even when a stored invoice replaces it, so the engine, the day and the invoice number
  // move on alike in both cases.
  Invoice invoice{partnerCnpj(), dayOfMonth(),     "SP",
                  "01",          ++invoiceNumber_, "5102"};
  if (ipiInvoice_ < invoices_.size()) {
    invoice = invoices_[ipiInvoice_];
    // Steps over the odd indexes, which hold model 55.
    ipiInvoice_ += 2;
  }
  return FixedWidthLine("51")
      .number(invoice.cnpj, 14)
      .text("ISENTO", 14)
      .number(invoice.day, 8)
      .text(invoice.state, 2)
      .text("1", 3)
      .number(invoice.number, 6)
      .text(invoice.cfop, 4)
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
  Invoice invoice{partnerCnpj(), kFirstDay, "SP", "55", invoiceNumber_, "5102"};
  if (invoices_.empty()) {
    // nextItemInvoice() does this count itself; either way itemNumber_ is at least 1 when the line
    // below subtracts one.
    ++itemNumber_;
  } else {
    invoice = nextItemInvoice();
  }
  return FixedWidthLine("54")
      .number(invoice.cnpj, 14)
      .text(invoice.model, 2)
      .text("1", 3)
      .number(invoice.number, 6)
      .text(invoice.cfop, 4)
      .text("000", 3)
      .number((itemNumber_ - 1) % 990 + 1, 3)
      .number(firstProduct_ + below(products_ > 0 ? products_ : 1), 14)
      .number(below(100000000), 11)
      .number(value, 12)
      .number(0, 12)
      .number(value, 12)
      .number(0, 12)
      .number(0, 12)
      .number(1800, 4)
      .finish();
}

// The summary of a fiscal printer's day ("M") followed by the totals of
// its tax situations ("A"), one line each, as a real file has them: a
// store of many printers, each file's numbered apart, so that no day of
// a printer and no tax situation of it is written twice.
std::string RecordMaker::fiscalPrinter60() {
  static constexpr std::array<std::string_view, 10> kTaxSituations = {
      "0700", "1200", "1800", "2500", "F   ",
      "I   ", "N   ", "CANC", "DESC", "ISS "};
  FixedWidthLine line("60");
  const std::uint64_t day = dayOfMonth();
  // A day's change cuts a printer's run short. With 3100 lines each day has 100: nine printers of
  // 11 lines, then a lone "M" for the tenth before the next day starts again at printer 0.
  if (day != printerDay_ || printerTaxLines_ == kTaxSituations.size()) {
    // Has to come before printerDay_ is updated, as it still compares with the previous day.
    printer_ = day != printerDay_ ? 0 : printer_ + 1;
    printerDay_ = day;
    printerTaxLines_ = 0;
    const std::uint64_t first = receiptNumber_;
    receiptNumber_ += 1 + below(300);
    return line.text("M", 1)
        .number(day, 8)
        .text("BE", 2)
        .number(seed_ % 100, 2)
        .number(printer_, 16)
        .number(1, 3)
        .text("2D", 2)
        .number(first % 1'000'000, 6)
        .number(receiptNumber_ % 1'000'000, 6)
        .number(day % 1000, 6)
        .number(1, 3)
        .number(money(10'000'000), 16)
        .number(money(9'000'000'000), 16)
        .blanks(37)
        .finish();
  }
  // Taking a tax situation also advances printerTaxLines_; after the tenth, the next call starts a
  // new printer.
  return line.text("A", 1)
      .number(day, 8)
      .text("BE", 2)
      .number(seed_ % 100, 2)
      .number(printer_, 16)
      .text(kTaxSituations[printerTaxLines_++], 4)
      .number(money(1'000'000), 12)
      .blanks(79)
      .finish();
}

std::string RecordMaker::transport70() {
  // The amount is drawn before the chained calls, which then draw party and state in the order
  // written.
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
  // Nothing is drawn here, so the engine stays where it was. Product 7 takes word 7 % 5 = 2,
  // "TINTA ACRILICA BRANCA 7", and the code 73181507.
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
  // Columns 17 to 19, where the merge looks for "Sem", hold the last two digits of the CNPJ and
  // the 0 of "06".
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
