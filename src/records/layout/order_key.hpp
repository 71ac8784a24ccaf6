#pragma once

#include <string>
#include <string_view>

namespace calvetor::layout {

// Builds into `key` the place of the line in the order the layout gives
// the lines of its type (documents by date, items by document and item,
// fiscal printer lines by day, equipment and subtype, products by code):
// two lines of one type stand in order when their keys do as strings.
// Returns what the order is made of, in words as a finding gives them;
// empty for a type without a known order. Meant for lines of full width,
// whose every key field is whole.
std::string_view OrderKey(std::string_view line, std::string& key);
// The same, appended to what `key` holds.
std::string_view AppendOrderKey(std::string_view line, std::string& key);

}  // namespace calvetor::layout
