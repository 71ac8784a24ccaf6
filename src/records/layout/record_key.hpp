#pragma once

#include <string>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// Appends the columns of each field of the line to `key`, in the list's
// order and with nothing between them, each as `Field::of` gives it: a
// key compares field by field, so the fields are of fixed width.
// Inline: every line of a file builds its keys.
inline void AppendKey(std::string& key, std::string_view line,
                      FieldList fields) {
  std::size_t width = 0;
  for (const Field* field : fields) width += field->of(line).size();
  std::size_t at = key.size();
  // Grown once, the copies then need no test of room each.
  key.resize(at + width);
  for (const Field* field : fields) {
    const std::string_view part = field->of(line);
    part.copy(key.data() + at, part.size());
    at += part.size();
  }
}

}  // namespace calvetor::layout
