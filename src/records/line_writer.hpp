#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "records/byte_meter.hpp"
#include "records/failure.hpp"
#include "records/native_file.hpp"
#include "records/output_tap.hpp"

namespace calvetor {

// An input file whose bytes the writer may copy as they stand. Failures
// to read it name its role and path; the bytes copied are counted on
// `meter` unless it is null (when they were counted as they were read).
struct ByteSource {
  NativeFile& file;
  FileRole role;
  const std::filesystem::path& path;
  ByteMeter* meter = nullptr;
};

// Buffers whole lines and hands them to the file in large writes. Every
// line ends with CR LF; its bytes are written as given.
class LineWriter {
 public:
  // `file` must stay open while the writer is used. Failures name `role`
  // and `shownPath`, the path the user knows, not a temporary one. A
  // `tap` hears of every byte once it is written.
  LineWriter(NativeFile& file, FileRole role, std::filesystem::path shownPath,
             OutputTap* tap = nullptr);

  void writeLine(std::string_view line);

  // Appends the `length` bytes of `source` that start at `offset`. The
  // caller vouches that they are `lines` whole lines, each ending in CR
  // LF, so the result is the same as writing those lines one by one. A
  // source that no longer holds them fails as an input that changed.
  // Copied a few megabytes at a time, each counted on the source's meter.
  void copyLines(const ByteSource& source, std::uint64_t offset,
                 std::uint64_t length, std::uint64_t lines);

  // Writes out what is buffered; the writer stays usable.
  void flush();

  std::uint64_t linesWritten() const { return lines_; }

 private:
  void copyBytes(const ByteSource& source, std::uint64_t offset,
                 std::uint64_t length);
  [[noreturn]] void failWrite(int error) const;
  // Counts `bytes` more written and tells the tap.
  void told(std::uint64_t bytes);

  NativeFile& file_;
  FileRole role_;
  std::filesystem::path shownPath_;
  OutputTap* tap_;
  // Left uninitialised: a writer that mostly copies byte ranges never
  // touches most of it, and the system then never has to provide it.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::uint64_t lines_ = 0;
  std::uint64_t written_ = 0;
};

}  // namespace calvetor
