#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "check/key_index.hpp"
#include "check/product_rules.hpp"
#include "repair/repair_report.hpp"

namespace calvetor::repair {

// The product lines (75) the copy does without: one identical to an
// earlier one, and one whose code no line uses. The codes are found and
// compared as the check finds and compares them (by the hash of the code
// blank-filled), so the copy does without exactly the 75s the check
// reports unused. Memory: the 75 lines, and eight bytes a distinct code
// used.
class ProductUsage {
 public:
  // Every repaired line, in the order of the file. False for a 75
  // identical to an earlier one, which the copy does without.
  bool see(std::string_view line, std::uint64_t number, RepairReport& report);
  // Adds to `dropped` the numbers of the 75 lines whose code no line used.
  void finish(std::vector<std::uint64_t>& dropped, RepairReport& report);
  // The numbers of the lines identical to an earlier 75, in order.
  const std::vector<std::uint64_t>& repeated() const { return repeated_; }

 private:
  struct Product {
    std::uint64_t number;
    std::uint64_t hash;
    std::string code;  // blank-filled
  };
  std::unordered_set<std::string> productLines_;
  check::KeyIndex used_;  // the hashes of the codes used
  std::vector<Product> products_;
  std::vector<std::uint64_t> repeated_;
  check::ProductFinder finder_;
};

}  // namespace calvetor::repair
