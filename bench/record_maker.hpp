#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace calvetor::bench {

// Makes the record lines of one company's file for one month. The same
// seed always gives the same lines; the product lines depend only on the
// product number, so two files of the company describe a shared product
// with the same key.
class RecordMaker {
 public:
  // `firstProduct` and `products`: the product numbers of the file's
  // type-75 lines, the only codes its items use.
  RecordMaker(std::uint64_t seed, std::uint64_t firstProduct,
              std::uint64_t products)
      : random_(seed),
        seed_(seed),
        firstProduct_(firstProduct),
        products_(products) {}

  // A retailer's documents: the parties drawn from `parties` CNPJs
  // instead of a new one each time, and one or two items an invoice.
  // Called before the first line.
  void makeRetailDocuments(std::uint64_t parties) {
    parties_ = parties;
    fewItemsAnInvoice_ = true;
  }

  // The company's CNPJ: the bench company's for 0, another one's for
  // each other number, so that a folder can hold a month of companies.
  // Called before the first line.
  void forCompany(std::uint64_t company);
  std::uint64_t companyCnpj() const { return companyCnpj_; }

  // The next `lines` lines are one type's: their dates ascend through the
  // month, as a file in order has them.
  void startBlock(std::uint64_t lines);

  std::string header10() const;
  std::string header11() const;
  std::string invoice50();
  std::string invoiceIpi51();
  std::string invoiceItem54();
  std::string fiscalPrinter60();
  std::string transport70();
  std::string product75(std::uint64_t productNumber) const;
  std::string extra88();

 private:
  // An invoice of type 50, which its 51 and its items repeat.
  struct Invoice {
    std::uint64_t cnpj;
    std::uint64_t day;
    std::string_view state;
    std::string_view model;
    std::uint64_t number;
    std::string_view cfop;
  };

  std::uint64_t below(std::uint64_t limit) { return random_() % limit; }
  std::uint64_t dayOfMonth();
  std::uint64_t partnerCnpj();
  std::uint64_t money(std::uint64_t largestCents) {
    return below(largestCents);
  }
  const Invoice& nextItemInvoice();
  std::uint64_t itemsOfNextInvoice();

  std::mt19937_64 random_;
  std::uint64_t seed_;
  std::uint64_t firstProduct_;
  std::uint64_t products_;
  std::uint64_t blockLines_ = 1;
  std::uint64_t blockLine_ = 0;
  std::uint64_t invoiceNumber_ = 1000;
  std::uint64_t itemNumber_ = 0;
  std::uint64_t receiptNumber_ = 1;
  std::uint64_t printerDay_ = 0;
  std::uint64_t printer_ = 0;        // of the day, numbered from the seed's
  std::size_t printerTaxLines_ = 0;  // 60A lines of the printer's day
  std::vector<Invoice> invoices_;
  std::vector<std::size_t> itemOrder_;  // invoices by CNPJ and number
  std::size_t ipiInvoice_ = 0;
  std::size_t itemInvoice_ = 0;
  std::uint64_t parties_ = 0;  // none: every document a new party
  std::vector<std::uint64_t> partyCnpjs_;
  std::uint64_t companyCnpj_ = 12345678000195;
  bool fewItemsAnInvoice_ = false;
  std::uint64_t itemsOfInvoice_ = 0;
  std::uint64_t itemsWritten_ = 0;  // of the 54 block
};

}  // namespace calvetor::bench
