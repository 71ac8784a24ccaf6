#pragma once

// The fields that tell one document line from another of its type, for
// finding a document, item or product written twice.

#include <cstdint>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// The key of one kind of line. Its first fields are the type (and the
// subtype), so keys of different kinds never meet.
struct DocumentKey {
  std::string_view label;  // "50", "60M"
  FieldList fields;
  std::string_view noun;   // what a line is to users: "documento", "item"
  std::string_view words;  // the fields as a sentence names them
  // Every field the type is sorted by (OrderKey) is one of the key's: in
  // a run in order, the lines of one key then stand side by side.
  bool holdsOrder = false;
  // Two lines alike byte for byte are one fact written twice: one names a
  // document, an item of one or a printer's day. Not so for a month's
  // total per product (60R, 61R) or an inventory line (74), which two
  // systems may each hold with equal values.
  bool identicalIsOneFact = true;
  // DocumentKeyHash of a line of full width, compiled for these fields.
  std::uint64_t (*hashOfWholeLine)(const char* line) = nullptr;
};

// The key of the line's kind, or null for a line of no keyed kind or
// shorter than its record: only whole lines are compared.
const DocumentKey* DocumentKeyOf(std::string_view line);

// A 64-bit hash of the key's fields in the line: among a few million keys,
// two different ones share it once in billions of files.
std::uint64_t DocumentKeyHash(std::string_view line, const DocumentKey& key);

// A hash of the whole line, to tell a line written twice from another
// line of the same key.
std::uint64_t LineHash(std::string_view line);

}  // namespace calvetor::layout
