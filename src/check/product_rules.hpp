#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "check/check_stop.hpp"
#include "check/key_index.hpp"
#include "check/reporter.hpp"
#include "records/layout/product_code_places.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_layout.hpp"
#include "records/large_memory.hpp"

namespace calvetor::check {

// The product code a line names, found from the line alone, so that the
// prechecks find it ahead of the rules.
struct NamedProduct {
  std::uint64_t hash = 0;  // of the code blank-filled to a 75's width
  std::uint8_t place = layout::kProductCodePlaces.size();  // none
};

// Finds the code each line names; lines of a type come together, so the
// place of the code in the layout met last is kept.
class ProductFinder {
 public:
  // `record`: the line's layout (LayoutOf), null when it has none.
  NamedProduct find(std::string_view text, const layout::RecordLayout* record);

 private:
  // Until a line of full width comes, none: a first one without a layout
  // holds no code.
  const layout::RecordLayout* lastRecord_ = nullptr;
  std::size_t lastPlace_ = layout::kProductCodePlaces.size();
};

// Every product code used by an item, a fiscal printer line, the inventory
// or an export has its type-75 record with the same characters, and every
// type-75 record is used. Settled at the end of the file: the uses come both
// before and after the 75s. Memory: one entry per distinct code.
class ProductRules {
 public:
  // `named`: what ProductFinder found in the line.
  void checkLine(const CheckedLine& line, const NamedProduct& named);
  void finish(Reporter& reporter, const CheckStop& stop = {});

 private:
  struct CodeEntry {
    std::uint64_t hash;
    std::uint64_t line;
    std::array<char, layout::k75::productCode.width> code;
    std::uint8_t kind;  // index of the record label of the line
  };
  // Keeps the first line of each code; the later ones add nothing.
  static void remember(LargeVector<CodeEntry>& entries, KeyIndex& seen,
                       const CheckedLine& line, const NamedProduct& named);
  static void sortByHash(LargeVector<CodeEntry>& entries);
  static Finding codeFinding(const CodeEntry& entry, Rule rule,
                             std::string expected, std::string message);

  LargeVector<CodeEntry> uses_;
  LargeVector<CodeEntry> products_;
  KeyIndex usesSeen_;
  KeyIndex productsSeen_;
};

}  // namespace calvetor::check
