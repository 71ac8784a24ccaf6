#pragma once

#include <span>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// The fields of one kind of line, after the columns of its type and
// subtype, which its label spells: "50" takes columns 1 and 2, "60M" 1 to
// 3, "88SME" 1 to 5.
struct RecordLayout {
  std::string_view label;
  FieldList fields;
};

// The layout a line of 126 columns or more follows, chosen by its type and
// subtype; null for the totals record, unknown types and the state subtypes
// of 88 without a national layout.
const RecordLayout* LayoutOf(std::string_view line);

// Every layout LayoutOf knows, for the tests that look at them all.
std::span<const RecordLayout* const> AllLayouts();

// The record type as users name it, as it stands at the start of the
// line: "54", "60M", "61R", "88STES"; the first two characters for an
// unknown type.
std::string_view RecordLabel(std::string_view line);

}  // namespace calvetor::layout
