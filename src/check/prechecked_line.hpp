#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/field_values.hpp"
#include "check/finding.hpp"
#include "check/product_rules.hpp"
#include "check/repeat_rules.hpp"
#include "check/reporter.hpp"
#include "records/layout/order_key.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// What a line says of itself, whatever the lines around it: its layout,
// the findings of its fields, its place in the order of its type, its
// document key and whether it holds a byte that may be UTF-8. It
// is the larger part of a line's check, and needs no state, so that
// another thread can work it out ahead of the rules that span the file.
struct PrecheckedLine {
  const layout::RecordLayout* record = nullptr;
  std::span<Finding> fieldFindings;  // moved out when reported
  std::string_view orderKey;
  std::string_view orderWords;  // empty: the type has no known order
  KeyedLine keyed;
  NamedProduct product;
  bool highBytes = true;  // false: every byte is below 0x80
};

// Where a line's prechecks stand among those of many lines, whose
// findings share their storage so that no line costs an allocation of
// its own.
struct PrecheckPlaces {
  const layout::RecordLayout* record = nullptr;
  std::uint32_t firstFinding = 0;
  std::uint32_t findingCount = 0;
  layout::OrderKeyText orderKey;
  std::string_view orderWords;
  KeyedLine keyed;
  NamedProduct product;
  bool highBytes = true;
};
// What the prechecks of one line keep for the next, used by one thread at
// a time.
struct PrecheckTools {
  ProductFinder products;  // finds the product code a line names
  PassedCnpj passedCnpj;
};
// Works out into `places` the line's own findings, appended to
// `findings`, and its order key.
void Precheck(const CheckedLine& line, std::vector<Finding>& findings,
              PrecheckTools& tools, PrecheckPlaces& places);
// The line's prechecks, pointing into `places` and the findings' storage.
PrecheckedLine Resolve(const PrecheckPlaces& places,
                       std::vector<Finding>& findings);

}  // namespace calvetor::check
