#include "records/record_lines.hpp"

#include "records/line_reader.hpp"
#include "records/record_types.hpp"
#include "records/text_encoding.hpp"

namespace calvetor {

bool RecordLineSearch::see(std::string_view line) {
  if (!searching_) return false;
  if (answer_ == RecordLines::NoLines) {
    if (LooksUtf16(line)) {
      answer_ = RecordLines::Utf16;
      return searching_ = false;
    }
    while (line.starts_with(kUtf8Mark)) line.remove_prefix(kUtf8Mark.size());
  }
  answer_ = RecordLines::NoRecords;
  // No text holds a NUL: a record line after one would be bytes of an
  // archive or an image that happen to read so.
  if (line.find('\0') != std::string_view::npos) {
    answer_ = RecordLines::Binary;
    return searching_ = false;
  }
  const LineClass lineClass = RouteOf(line).lineClass;
  if (lineClass != LineClass::Unknown && lineClass != LineClass::Empty) {
    answer_ = RecordLines::Records;
    return searching_ = false;
  }
  return true;
}

RecordLines RecordLinesOf(const std::filesystem::path& file, FileRole role) {
  LineReader reader(role, file);
  reader.open();
  RecordLineSearch search;
  std::string_view line;
  while (reader.next(line) && search.see(line)) {
  }
  return search.answer();
}

}  // namespace calvetor
