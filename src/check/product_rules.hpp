#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "check/key_index.hpp"
#include "check/reporter.hpp"
#include "records/layout/product_code_places.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// Every product code used by an item, a fiscal printer line, the inventory
// or an export has its type-75 record with the same characters, and every
// type-75 record is used. Settled at the end of the file: the uses come both
// before and after the 75s. Memory: one entry per distinct code.
class ProductRules {
 public:
  // `record`: the line's layout (LayoutOf), null when it has none.
  void checkLine(const CheckedLine& line, const layout::RecordLayout* record);
  void finish(Reporter& reporter);

 private:
  struct CodeEntry {
    std::uint64_t hash;
    std::uint64_t line;
    std::array<char, layout::k75::productCode.width> code;
    std::uint8_t kind;  // index of the record label of the line
  };
  // Keeps the first line of each code; the later ones add nothing.
  static void remember(std::vector<CodeEntry>& entries, KeyIndex& seen,
                       std::string_view code, std::uint64_t line,
                       std::uint8_t kind);
  static void sortByHash(std::vector<CodeEntry>& entries);
  static Finding codeFinding(const CodeEntry& entry, Rule rule,
                             std::string expected, std::string message);

  // The place of the code in the layout met last: lines of a type come
  // together.
  // Until a line of full width comes, none: a first one without a layout
  // holds no code.
  const layout::RecordLayout* lastRecord_ = nullptr;
  std::size_t lastPlace_ = layout::kProductCodePlaces.size();
  std::vector<CodeEntry> uses_;
  std::vector<CodeEntry> products_;
  KeyIndex usesSeen_;
  KeyIndex productsSeen_;
};

}  // namespace calvetor::check
