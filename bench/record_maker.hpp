#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace calvetor::bench {

// Makes the record lines of one company's file for one month. The same
// seed always gives the same lines; the product lines depend only on the
// product number, so two files of the company describe a shared product
// with the same key.
class RecordMaker {
 public:
  explicit RecordMaker(std::uint64_t seed) : random_(seed) {}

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
  std::uint64_t below(std::uint64_t limit) { return random_() % limit; }
  std::uint64_t dayOfMonth() { return 20240301 + below(31); }
  std::uint64_t partnerCnpj() { return 10000000000000 + below(89999999999999); }
  std::uint64_t money(std::uint64_t largestCents) { return below(largestCents); }

  std::mt19937_64 random_;
  std::uint64_t invoiceNumber_ = 1000;
  std::uint64_t itemNumber_ = 0;
  std::uint64_t receiptNumber_ = 1;
};

}  // namespace calvetor::bench
