#pragma once

#include <string>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// Writes the columns of each field of the line at `out`, in the list's
// order and with nothing between them, each as `Field::of` gives it: a
// key compares field by field, so the fields are of fixed width. Returns
// the number of bytes written; `out` has room for the fields' widths.
inline std::size_t WriteKey(std::string_view line, FieldList fields,
                            char* out) {
  std::size_t at = 0;
  for (const Field* field : fields) {
    const std::string_view part = field->of(line);
    part.copy(out + at, part.size());
    at += part.size();
  }
  return at;
}

// The same appended to `key`. Inline: every line of a file builds its
// keys.
inline void AppendKey(std::string& key, std::string_view line,
                      FieldList fields) {
  std::size_t width = 0;
  for (const Field* field : fields) width += field->of(line).size();
  const std::size_t at = key.size();
  // Grown once, the copies then need no test of room each.
  key.resize(at + width);
  WriteKey(line, fields, key.data() + at);
}

}  // namespace calvetor::layout
