#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "records/failure.hpp"
#include "records/native_file.hpp"

namespace calvetor {

// Buffers whole lines and hands them to the file in large writes. Every
// line ends with CR LF; its bytes are written as given.
class LineWriter {
 public:
  // `file` must stay open while the writer is used. Failures name `role`
  // and `shownPath`, the path the user knows, not a temporary one.
  LineWriter(NativeFile& file, FileRole role,
             std::filesystem::path shownPath);

  void writeLine(std::string_view line);
  // Writes out what is buffered; the writer stays usable.
  void flush();

  std::uint64_t linesWritten() const { return lines_; }

 private:
  NativeFile& file_;
  FileRole role_;
  std::filesystem::path shownPath_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  std::uint64_t lines_ = 0;
};

}  // namespace calvetor
