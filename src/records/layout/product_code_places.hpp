#pragma once

// Where each kind of line holds the product code it uses, and where the
// product record (75) holds its own: the checker matches the two, the
// repair drops a 75 that nothing uses.

#include <array>
#include <string_view>

#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_layout.hpp"
#include "records/layout/state_records.hpp"

namespace calvetor::layout {

struct ProductCodePlace {
  std::string_view label;  // the record layout's label: "54", "60D"...
  const Field* code;
};

// The 75's own code first, then the lines that use one.
inline constexpr std::array<ProductCodePlace, 11> kProductCodePlaces = {{
    {"75", &k75::productCode},
    {"54", &k54::productCode},
    {"57", &k57::productCode},
    {"60D", &k60D::productCode},
    {"60I", &k60I::productCode},
    {"60R", &k60R::productCode},
    {"61R", &k61R::productCode},
    {"74", &k74::productCode},
    {"77", &k77::serviceCode},
    {"86", &k86::productCode},
    {"88EAN", &k88Ean::productCode},
}};
inline constexpr std::size_t kProductRecordPlace = 0;

// The place of the code in lines of this layout, or kProductCodePlaces'
// size when they have none.
inline std::size_t ProductCodePlaceOf(const RecordLayout* record) {
  if (record == nullptr) return kProductCodePlaces.size();
  for (std::size_t place = 0; place < kProductCodePlaces.size(); ++place) {
    if (kProductCodePlaces[place].label == record->label) return place;
  }
  return kProductCodePlaces.size();
}

// Items 991 to 999 of a 54 are amounts of the whole document, whose code
// column names no product.
inline bool NamesNoProduct(const ProductCodePlace& place,
                           std::string_view line) {
  return place.code == &k54::productCode && k54::itemNumber.of(line) > "990";
}

}  // namespace calvetor::layout
