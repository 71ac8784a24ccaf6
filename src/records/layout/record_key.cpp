/*
 * Builds a key by appending the listed fields' columns in order, unseparated.
 */
#include "records/layout/record_key.hpp"

namespace calvetor::layout {

void AppendKey(std::string& key, std::string_view line, FieldList fields) {
  for (const Field* field : fields) key.append(field->of(line));
}

}  // namespace calvetor::layout
