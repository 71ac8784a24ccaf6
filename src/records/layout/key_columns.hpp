#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "records/layout/field.hpp"
#include "records/text_hash.hpp"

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

  // TextHash of the key's columns side by side, read where they stand in
  // a line of full width.
  static std::uint64_t hash(const char* line) {
    if constexpr (std::endian::native == std::endian::little) {
      return TextHashOf<kWidth>(Gathered{line});
    } else {
      char text[kWidth];
      copy(line, text);
      return TextHash({text, kWidth});
    }
  }

  // Appends the key's columns of a line of full width to `key`.
  static void append(std::string& key, const char* line) {
    const std::size_t at = key.size();
    key.resize(at + kWidth);
    copy(line, key.data() + at);
  }

 private:
  // Where each run starts in the key.
  static constexpr auto kRunOffsets = [] {
    std::array<std::size_t, kRuns.size()> offsets{};
    std::size_t at = 0;
    for (std::size_t run = 0; run < kRuns.size(); ++run) {
      offsets[run] = at;
      at += kRuns[run].width;
    }
    return offsets;
  }();

  // The key's bytes as TextHashOf asks for them, each word made of loads
  // from the line: a line of full width can be read eight bytes at a
  // time anywhere in its columns.
  struct Gathered {
    const char* line;

    template <std::size_t kOffset, std::size_t kCount>
    std::uint64_t word() const {
      return parts<kOffset, kCount>(std::make_index_sequence<kRuns.size()>());
    }

    template <std::size_t kOffset, std::size_t kCount, std::size_t... kRun>
    std::uint64_t parts(std::index_sequence<kRun...>) const {
      return (std::uint64_t{0} | ... | part<kRun, kOffset, kCount>());
    }

    // The bytes of run `kRun` inside the word, in their places.
    template <std::size_t kRun, std::size_t kOffset, std::size_t kCount>
    std::uint64_t part() const {
      constexpr std::size_t kAt = kRunOffsets[kRun];
      constexpr std::size_t kFrom = kOffset > kAt ? kOffset : kAt;
      constexpr std::size_t kEnd = kAt + kRuns[kRun].width;
      constexpr std::size_t kTo =
          kOffset + kCount < kEnd ? kOffset + kCount : kEnd;
      if constexpr (kFrom >= kTo) {
        return 0;
      } else {
        constexpr std::size_t kColumn = kRuns[kRun].start + (kFrom - kAt);
        // Never past the line's last column.
        constexpr std::size_t kLoad =
            kColumn < kRecordWidth - 8 ? kColumn : kRecordWidth - 8;
        constexpr std::size_t kWidthHere = kTo - kFrom;
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, line + kLoad, 8);
        bytes >>= 8 * (kColumn - kLoad);
        if constexpr (kWidthHere < 8) {
          bytes &= (std::uint64_t{1} << (8 * kWidthHere)) - 1;
        }
        return bytes << (8 * (kFrom - kOffset));
      }
    }
  };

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
