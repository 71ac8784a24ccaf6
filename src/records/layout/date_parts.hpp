#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calvetor::layout {

// A date of the layout, AAAAMMDD, and its parts. Each takes a date of full
// width.
inline constexpr std::size_t kDateWidth = 8;

constexpr std::string_view YearOf(std::string_view date) {
  return date.substr(0, 4);
}
constexpr std::string_view MonthOf(std::string_view date) {
  return date.substr(4, 2);
}
constexpr std::string_view DayOf(std::string_view date) {
  return date.substr(6, 2);
}
// AAAAMM: the month a date falls in.
constexpr std::string_view YearAndMonthOf(std::string_view date) {
  return date.substr(0, 6);
}

// AAAAMMDD as a Brazilian reads it, DD/MM/AAAA; anything else as it stands.
inline std::string DateForPeople(std::string_view date) {
  if (date.size() != kDateWidth) return std::string(date);
  return std::string(DayOf(date)) + "/" + std::string(MonthOf(date)) + "/" +
         std::string(YearOf(date));
}

}  // namespace calvetor::layout
