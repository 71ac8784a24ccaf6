/*
 * Splits each block in place with memchr and hands the lines to the checker in file order. Text
 * without a break yet collects in partial_, and a CR on a block's last byte sets pendingCr_; both
 * carry over to the next feed, and end() settles what is left.
 */
#include "check/streamed_lines.hpp"

#include <cstring>

#include "records/line_reader.hpp"

namespace calvetor::check {

void StreamedLines::emit(std::string_view piece, LineBreak lineBreak) {
  // A line that lies whole in one block goes on as a view into it, uncopied; only a line begun
  // earlier is joined in partial_.
  if (partial_.empty()) {
    checker_.addLine(piece, lineBreak);
    return;
  }
  partial_.append(piece);
  checker_.addLine(partial_, lineBreak);
  partial_.clear();
}

bool StreamedLines::feed(std::string_view block) {
  if (block.empty()) return true;
  std::size_t start = 0;
  if (pendingCr_) {
    pendingCr_ = false;
    const bool crLf = block.front() == '\n';
    emit({}, crLf ? LineBreak::CrLf : LineBreak::Other);
    start = crLf ? 1 : 0;
  }
  const char* const data = block.data();
  const std::size_t size = block.size();
  while (start < size) {
    const char* first = data + start;
    const auto* lf =
        static_cast<const char*>(std::memchr(first, '\n', size - start));
    const char* limit = lf != nullptr ? lf : data + size;
    // The search for a CR stops at the LF, so in "a\nb\r" the LF ends "a" before the later CR
    // counts.
    const auto* cr = static_cast<const char*>(
        std::memchr(first, '\r', static_cast<std::size_t>(limit - first)));
    if (cr == nullptr && lf == nullptr) break;
    const char* end = cr != nullptr ? cr : lf;
    const std::string_view line(first, static_cast<std::size_t>(end - first));
    if (cr == nullptr) {
      emit(line, LineBreak::Other);
      start = static_cast<std::size_t>(lf - data) + 1;
    } else if (cr + 1 == data + size) {
      // The kind of break is still unknown: "ab\r" followed by "\ncd" gives "ab" with CrLf on the
      // next feed, which then starts at "c".
      partial_.append(line);
      pendingCr_ = true;
      return partial_.size() <= kMaxLineLength;
    } else {
      const bool crLf = cr[1] == '\n';
      emit(line, crLf ? LineBreak::CrLf : LineBreak::Other);
      start = static_cast<std::size_t>(cr - data) + (crLf ? 2 : 1);
    }
  }
  if (start < size) partial_.append(data + start, size - start);
  return partial_.size() <= kMaxLineLength;
}

void StreamedLines::end() {
  // A waiting CR ends a line even when partial_ is empty, so an empty last line is still handed
  // over.
  if (pendingCr_) {
    pendingCr_ = false;
    emit({}, LineBreak::Other);
  } else if (!partial_.empty()) {
    checker_.addLine(partial_, LineBreak::None);
    partial_.clear();
  }
}

}  // namespace calvetor::check
