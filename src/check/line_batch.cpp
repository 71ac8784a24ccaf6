/*
 * Holds a stretch of a file's bytes in one buffer and keeps its lines as offsets into it, so that
 * the buffer can be replaced by a larger one without touching them. Bytes enter through room and
 * grew, which cuts each completed line and moves cut_ past it. precheck then fills the places of
 * the lines and the shared findings_, and handOver resolves both for the checker, so it has to
 * come after precheck.
 */
#include "check/line_batch.hpp"

#include <algorithm>
#include <cstring>

#include "records/line_break_search.hpp"
#include "records/line_reader.hpp"

namespace calvetor::check {

void LineBatch::clear(std::uint64_t firstNumber) {
  firstNumber_ = firstNumber;
  size_ = 0;
  cut_ = 0;
  lines_.clear();
  findings_.clear();
  endOffset = 0;
  last = false;
}

char* LineBatch::room(std::size_t size) {
  if (size_ + size > capacity_) {
    // Doubling keeps the copying down over many reads, and a larger request gets just what it
    // needs: with 90 bytes held of 100, room(20) makes 200 and room(300) makes 390.
    const std::size_t capacity = std::max(capacity_ * 2, size_ + size);
    auto text = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(text.get(), text_.get(), size_);
    text_ = std::move(text);
    capacity_ = capacity;
  }
  return text_.get() + size_;
}

bool LineBatch::addLine(std::size_t start, std::size_t end,
                        LineBreak lineBreak) {
  if (end - start > kMaxLineLength) return false;
  lines_.push_back({static_cast<std::uint32_t>(start),
                    static_cast<std::uint32_t>(end - start),
                    lineBreak,
                    {}});
  return true;
}

bool LineBatch::grew(std::size_t size) {
  size_ += size;
  const char* const text = text_.get();
  const char* const end = text + size_;
  for (;;) {
    const LineBreakFound found = FindBreak(text + cut_, end);
    if (found.length == 0) break;
    const auto at = static_cast<std::size_t>(found.at - text);
    if (!addLine(cut_, at,
                 found.length == 2 ? LineBreak::CrLf : LineBreak::Other))
      return false;
    cut_ = at + found.length;
  }
  const std::string_view open = openBytes();
  // A CR at the end may be half of a CR LF and is not counted, so a line of exactly kMaxLineLength
  // bytes still passes when its LF has yet to be read.
  const std::size_t openLine = open.size() - (open.ends_with('\r') ? 1 : 0);
  return openLine <= kMaxLineLength;
}

std::string_view LineBatch::openBytes() const {
  return {text_.get() + cut_, size_ - cut_};
}

bool LineBatch::cutLast() {
  if (cut_ == size_) return true;
  // A CR that ends the file ends its last line.
  const bool crAtEnd = text_[size_ - 1] == '\r';
  if (!addLine(cut_, size_ - (crAtEnd ? 1 : 0),
               crAtEnd ? LineBreak::Other : LineBreak::None)) {
    return false;
  }
  cut_ = size_;
  return true;
}

void LineBatch::clearPrechecks() { findings_.clear(); }

void LineBatch::precheck() {
  const std::string_view text(text_.get(), size_);
  std::uint64_t number = firstNumber_;
  for (Line& line : lines_) {
    Precheck({text.substr(line.start, line.size), number++, line.lineBreak},
             findings_, tools_, line.prechecks);
  }
}

void LineBatch::handOver(FileChecker& checker) {
  const std::string_view text(text_.get(), size_);
  for (const Line& line : lines_) {
    PrecheckedLine prechecked = Resolve(line.prechecks, findings_);
    checker.addLine(text.substr(line.start, line.size), line.lineBreak,
                    &prechecked);
  }
  // The last order key lent to the checker points into lines_, so it is copied before the batch is
  // cleared and filled again.
  checker.keepKeys();
}

}  // namespace calvetor::check
