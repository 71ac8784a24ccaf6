#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "records/layout/product_code_places.hpp"
#include "repair/repair_report.hpp"

namespace calvetor::repair {

// The product lines (75) the copy does without: one identical to an
// earlier one, and one whose code no line uses. Memory: the 75 lines and
// the distinct codes used.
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
    std::string code;
  };
  std::unordered_set<std::string> productLines_;
  std::unordered_set<std::string> used_;
  std::vector<Product> products_;
  std::vector<std::uint64_t> repeated_;
  std::string code_;  // the code of the line seen, blank-filled
  const layout::RecordLayout* lastRecord_ = nullptr;
  std::size_t lastPlace_ = layout::ProductCodePlaceOf(nullptr);
};

}  // namespace calvetor::repair
