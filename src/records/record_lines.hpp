#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "records/failure.hpp"

namespace calvetor {

// What a file's lines show up to its first line of a record type of the
// layout: whether it is a SINTEGRA text at all, before anything is made
// of its lines one by one.
enum class RecordLines : std::uint8_t {
  Records,    // a line of a record type of the layout
  NoLines,    // an empty file, which is named as such elsewhere
  NoRecords,  // lines, none of a record type: a text of another kind
  Binary,     // a NUL byte before the first record line: data, not text
  Utf16,      // two bytes per character: its lines read only once decoded
};

// A file of data, or of text without a record, is no SINTEGRA file:
// nothing of it can be merged, checked line by line or repaired.
inline bool IsNotSintegra(RecordLines lines) {
  return lines == RecordLines::NoRecords || lines == RecordLines::Binary;
}

// Looks at a file's lines in order, as read, until the answer is known.
// A file that begins with UTF-8 marks is judged by what follows them.
class RecordLineSearch {
 public:
  // Takes the next line; false once no further line changes the answer.
  bool see(std::string_view line);
  RecordLines answer() const { return answer_; }

 private:
  RecordLines answer_ = RecordLines::NoLines;
  bool searching_ = true;
};

// The search over the file's lines as its bytes stand; a file that cannot
// be read fails, naming `role`.
RecordLines RecordLinesOf(const std::filesystem::path& file, FileRole role);

}  // namespace calvetor
