#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "records/layout/field.hpp"

namespace calvetor::layout {

// A key's fields compiled into the runs of columns they cover: every line
// of a file builds or hashes its keys, and a key whose fields stand side
// by side is then a copy or two of known width instead of a walk down
// its list of fields.
struct ColumnRun {
  std::uint8_t start;  // 0-based
  std::uint8_t width;
};

namespace key_columns_detail {

template <std::size_t N>
consteval std::size_t RunCount(const std::array<const Field*, N>& fields) {
  std::size_t runs = 0;
  std::size_t end = 0;
  for (const Field* field : fields) {
    if (runs == 0 || field->first - 1u != end) ++runs;
    end = field->first - 1u + field->width;
  }
  return runs;
}

template <std::size_t kCount, std::size_t N>
consteval std::array<ColumnRun, kCount> RunsOf(
    const std::array<const Field*, N>& fields) {
  std::array<ColumnRun, kCount> runs{};
  std::size_t count = 0;
  for (const Field* field : fields) {
    if (field->last() > kRecordWidth) {
      throw std::logic_error("a key field lies past the record's width");
    }
    const auto start = static_cast<std::uint8_t>(field->first - 1u);
    if (count > 0 && runs[count - 1].start + runs[count - 1].width == start) {
      runs[count - 1].width =
          static_cast<std::uint8_t>(runs[count - 1].width + field->width);
    } else {
      runs[count++] = {start, field->width};
    }
  }
  return runs;
}

}  // namespace key_columns_detail

// The columns of `kFields`, a constant list of fields, as one key.
template <const auto& kFields>
struct KeyColumns {
  static constexpr auto kRuns =
      key_columns_detail::RunsOf<key_columns_detail::RunCount(kFields)>(
          kFields);
  static constexpr std::size_t kWidth = [] {
    std::size_t width = 0;
    for (const ColumnRun& run : kRuns) width += run.width;
    return width;
  }();

  // Copies the key's columns of a line of full width to `out`, which has
  // room for kWidth bytes.
  static void copy(const char* line, char* out) {
    copyRuns(line, out, std::make_index_sequence<kRuns.size()>());
  }

  // Appends the key's columns of a line of full width to `key`.
  static void append(std::string& key, const char* line) {
    const std::size_t at = key.size();
    key.resize(at + kWidth);
    copy(line, key.data() + at);
  }

 private:
  template <std::size_t... I>
  static void copyRuns(const char* line, char* out, std::index_sequence<I...>) {
    // Each copy is of a width known here, so it compiles to plain moves.
    std::size_t at = 0;
    ((std::memcpy(out + at, line + kRuns[I].start, kRuns[I].width),
      at += kRuns[I].width),
     ...);
  }
};

}  // namespace calvetor::layout
