/*
 * Reads the lines of a file in one of two ways, settled by open(): byte lines come from the
 * LineReader, while UTF-16 text is read in blocks and decoded here to Windows-1252, a line at a
 * time. open() has to come first, since the marks and the byte order it finds decide where
 * rewind() starts and which way next() takes. readLineAt() fetches an earlier line by its offset
 * and, once it returns, the reading goes on from where it was.
 */
#include "repair/source_lines.hpp"

#include <cstring>

#include "records/text_encoding.hpp"

namespace calvetor::repair {
namespace {

constexpr std::size_t kLookedAtStart = 128;
constexpr std::size_t kUtf16Block = 1 << 16;
// A line of the layout's width and its break, read again in one step.
constexpr std::size_t kReadAgain = 256;

}  // namespace

SourceLines::SourceLines(std::filesystem::path path)
    : reader_(FileRole::Checked, std::move(path)) {}

// The view points into `buffer`, so it lasts until the next read into it. It may be shorter than
// `capacity`; readLineAt() takes an empty one as the end of the file. A read error does not
// return: it goes to Fail.
std::string_view SourceLines::readStart(std::uint64_t offset, char* buffer,
                                        std::size_t capacity) {
  std::size_t got = 0;
  if (const int error = reader_.file().readAt(offset, buffer, capacity, got)) {
    Fail(KindOfReadError(error), FileRole::Checked, reader_.path(), 0, error);
  }
  return {buffer, got};
}

void SourceLines::open() {
  reader_.open();
  char start[kLookedAtStart];
  // An editor that saved the file twice over may have put a mark each
  // time: all of them go.
  std::string_view head = readStart(0, start, sizeof start);
  // Each turn reads again from past the marks found so far, so `head` ends up at the first byte of
  // the text. Two marks of three bytes leave markBytes_ at 6.
  while (head.starts_with(kUtf8Mark)) {
    markBytes_ += kUtf8Mark.size();
    head = readStart(markBytes_, start, sizeof start);
  }
  const bool littleMark = head.starts_with("\xFF\xFE");
  const bool bigMark = head.starts_with("\xFE\xFF");
  // The first bytes alone: a break's NUL-free CR or LF further on would
  // read as a control character of a UTF-16 text.
  if (littleMark || bigMark ||
      LooksUtf16(head.substr(0, std::min(head.size(), std::size_t{64})))) {
    utf16_ = true;
    // Without a mark the first byte tells the order: the digit 1 is 31 00 in little-endian and 00
    // 31 in big-endian text.
    bigEndian_ = bigMark || (!littleMark && head[0] == '\0');
    unitsStart_ = markBytes_ + (littleMark || bigMark ? 2 : 0);
    raw_.resize(kUtf16Block);
  }
  rewind();
}

void SourceLines::rewind() {
  lineNumber_ = 0;
  if (utf16_) {
    // An empty buffer makes the next peekUnit() read at rawOffset_; bytes left in it would be
    // decoded ahead of the first line.
    rawBegin_ = rawEnd_ = 0;
    rawOffset_ = unitsStart_;
    return;
  }
  reader_.startRange(markBytes_, LineReader::kToEnd, 1);
}

bool SourceLines::next(SourceLine& line) {
  if (utf16_) return nextUtf16(line);
  std::string_view text;
  if (!reader_.next(text)) return false;
  line.text = text;
  line.number = reader_.lineNumber();
  line.offset = reader_.lineStart();
  if (reader_.endedWithCrLf(text)) {
    line.lineBreak = LineBreak::CrLf;
  } else if (reader_.lineEnd() == reader_.lineStart() + text.size()) {
    // The line ends right where its text does, so no byte is left for a break.
    line.lineBreak = LineBreak::None;
  } else {
    line.lineBreak = LineBreak::Single;
  }
  return true;
}

// Shows the next unit without taking it. A byte left over from the last block moves to the front
// before the next read, so a unit split between two reads is joined: of 5 bytes, two units are
// decoded and the fifth waits at index 0 for its other half.
bool SourceLines::peekUnit(std::uint16_t& unit) {
  if (rawEnd_ - rawBegin_ < 2) {
    std::memmove(raw_.data(), raw_.data() + rawBegin_, rawEnd_ - rawBegin_);
    rawEnd_ -= rawBegin_;
    rawBegin_ = 0;
    std::size_t got = 0;
    if (const int error = reader_.file().readAt(
            rawOffset_, raw_.data() + rawEnd_, raw_.size() - rawEnd_, got)) {
      Fail(KindOfReadError(error), FileRole::Checked, reader_.path(), 0, error);
    }
    if (ByteMeter* meter = reader_.meter()) meter->advance(got);
    rawOffset_ += got;
    rawEnd_ += got;
    // A last odd byte is half a character: nothing to read.
    if (rawEnd_ - rawBegin_ < 2) return false;
  }
  const auto first = static_cast<unsigned char>(raw_[rawBegin_]);
  const auto second = static_cast<unsigned char>(raw_[rawBegin_ + 1]);
  unit = static_cast<std::uint16_t>(bigEndian_ ? (first << 8) | second
                                               : (second << 8) | first);
  return true;
}

bool SourceLines::readUnit(std::uint16_t& unit) {
  if (!peekUnit(unit)) return false;
  rawBegin_ += 2;
  return true;
}

// `offset` must be one that next() gave: in UTF-16 text, one byte off would pair the wrong halves.
void SourceLines::readLineAt(std::uint64_t offset, std::string& text) {
  text.clear();
  if (utf16_) {
    // The reading's state aside, this line decoded as next() decodes it,
    // then the state back: the bytes read again are not counted twice.
    ByteMeter* const meter = reader_.meter();
    reader_.setMeter(nullptr);
    const std::size_t begin = rawBegin_, end = rawEnd_;
    const std::uint64_t at = rawOffset_, number = lineNumber_;
    // The undecoded bytes are swapped away, not copied, and raw_ takes the buffer of the previous
    // call, so that only the first call allocates a block.
    std::swap(raw_, asideRaw_);
    raw_.resize(kUtf16Block);
    std::string held;
    // nextUtf16() clears line_ and swaps_; put aside, they still describe the line next() gave
    // last.
    std::swap(held, line_);
    std::vector<CharacterSwap> heldSwaps;
    std::swap(heldSwaps, swaps_);
    rawBegin_ = rawEnd_ = 0;
    rawOffset_ = offset;
    SourceLine line;
    // The copy has to be made before the swaps below, as line.text looks into the line_ of this
    // decoding.
    if (nextUtf16(line)) text.assign(line.text);
    std::swap(raw_, asideRaw_);
    std::swap(held, line_);
    std::swap(heldSwaps, swaps_);
    rawBegin_ = begin;
    rawEnd_ = end;
    rawOffset_ = at;
    lineNumber_ = number;
    reader_.setMeter(meter);
    return;
  }
  char block[kReadAgain];
  // A line longer than a block takes several turns: 300 bytes come as 256 and then 44. Past
  // kMaxLineLength the loop stops and leaves the text cut, without failing.
  for (;;) {
    const std::string_view got =
        readStart(offset + text.size(), block, sizeof block);
    const std::size_t end = got.find_first_of("\r\n");
    text.append(got.substr(0, end));
    if (end != std::string_view::npos || got.empty() ||
        text.size() > kMaxLineLength) {
      return;
    }
  }
}

// False only when no whole unit is left, so a blank line still counts as a line, and a break at
// the end of the file starts no further one.
bool SourceLines::nextUtf16(SourceLine& line) {
  line_.clear();
  swaps_.clear();
  // The bytes read but not decoded lie just before rawOffset_: with rawOffset_ at 65538 and 65000
  // bytes waiting, the line starts at 538.
  line.offset = rawOffset_ - (rawEnd_ - rawBegin_);
  std::uint16_t unit = 0;
  if (!peekUnit(unit)) return false;
  line.lineBreak = LineBreak::None;
  while (readUnit(unit)) {
    if (unit == '\n') {
      line.lineBreak = LineBreak::Single;
      break;
    }
    if (unit == '\r') {
      std::uint16_t after = 0;
      line.lineBreak = LineBreak::Single;
      // Only looked at: after a lone CR, this unit belongs to the next line.
      if (peekUnit(after) && after == '\n') {
        rawBegin_ += 2;
        line.lineBreak = LineBreak::CrLf;
      }
      break;
    }
    std::uint32_t character = unit;
    std::uint16_t low = 0;
    // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A
    // half without its partner goes on as it is, and the unit after it stays unread.
    if (unit >= 0xD800 && unit < 0xDC00 && peekUnit(low) && low >= 0xDC00 &&
        low < 0xE000) {
      rawBegin_ += 2;
      character = 0x10000 + ((unit - 0xD800u) << 10) + (low - 0xDC00u);
    }
    bool swapped = false;
    // A NUL is no text: kept, it would make the copy read as UTF-16 again.
    line_ += character == 0 ? (swapped = true, '?')
                            : Windows1252Or(character, swapped);
    // Every character becomes one byte, so the length after adding it is its 1-based column.
    if (swapped) swaps_.push_back({line_.size(), character, line_.back()});
    // Checked at each character, so that a file without breaks cannot grow line_ without end. The
    // line is not counted yet, hence the + 1.
    if (line_.size() > kMaxLineLength) {
      Fail(FailureKind::LineTooLong, FileRole::Checked, reader_.path(),
           lineNumber_ + 1);
    }
  }
  line.text = line_;
  line.number = ++lineNumber_;
  return true;
}

}  // namespace calvetor::repair
