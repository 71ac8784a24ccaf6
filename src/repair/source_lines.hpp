#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/line_reader.hpp"
#include "repair/windows1252_text.hpp"

namespace calvetor::repair {

enum class LineBreak : std::uint8_t { CrLf, Single, None };

struct SourceLine {
  std::string_view text;  // as read; Windows-1252 already for a UTF-16 file
  std::uint64_t number = 0;
  LineBreak lineBreak = LineBreak::CrLf;
  std::uint64_t offset = 0;  // of its first byte in the file
};

// The lines of the file to repair, read as many times as the repair
// needs, each time from the start. A UTF-8 byte-order mark is passed
// over; a UTF-16 file is read as the Windows-1252 text it holds.
class SourceLines {
 public:
  explicit SourceLines(std::filesystem::path path);

  void open();
  bool hasUtf8Mark() const { return markBytes_ > 0; }
  bool isUtf16() const { return utf16_; }

  // From the first line again.
  void rewind();
  // The next line; its view lasts until the next call.
  bool next(SourceLine& line);
  // The line that starts at `offset`, as next() gave it, into `text`,
  // without moving the reading on: for comparing a line with an earlier
  // one that is no longer held.
  void readLineAt(std::uint64_t offset, std::string& text);
  // The characters of the UTF-16 line read last that Windows-1252 lacks.
  const std::vector<CharacterSwap>& swaps() const { return swaps_; }

  void setMeter(ByteMeter* meter) { reader_.setMeter(meter); }
  // Fails as an input that changed when another program wrote to it.
  void checkUnchanged() const { reader_.checkUnchanged(); }
  const FileStamp& stampAtOpen() const { return reader_.stampAtOpen(); }
  const std::filesystem::path& path() const { return reader_.path(); }

 private:
  std::string_view readStart(std::uint64_t offset, char* buffer,
                             std::size_t capacity);
  bool nextUtf16(SourceLine& line);
  bool readUnit(std::uint16_t& unit);
  bool peekUnit(std::uint16_t& unit);

  LineReader reader_;
  std::uint64_t markBytes_ = 0;  // of the UTF-8 marks that begin the file
  bool utf16_ = false;
  bool bigEndian_ = false;
  std::uint64_t unitsStart_ = 0;  // past the byte-order mark
  std::uint64_t lineNumber_ = 0;
  // The UTF-16 text: the bytes read and not yet decoded, the line built.
  std::vector<char> raw_;
  std::size_t rawBegin_ = 0;
  std::size_t rawEnd_ = 0;
  std::uint64_t rawOffset_ = 0;  // of the next block to read
  std::string line_;
  std::vector<CharacterSwap> swaps_;
  // The reading's own, put aside while readLineAt decodes another line.
  std::vector<char> asideRaw_;
};

}  // namespace calvetor::repair
