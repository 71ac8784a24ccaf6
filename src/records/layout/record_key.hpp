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
  for (const Field* field : fields) key.append(field->of(line));
}

}  // namespace calvetor::layout
