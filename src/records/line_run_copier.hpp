#pragma once

#include <cstdint>
#include <string_view>

#include "records/line_reader.hpp"
#include "records/line_writer.hpp"

namespace calvetor {

// Copies chosen lines of a reader to a writer. Lines that follow one
// another in the file and end in CR LF are gathered and handed over as one
// byte range, which the system can copy without the bytes passing through
// the process; any other line is written as a line. The result is the same
// as writing each line.
class LineRunCopier {
 public:
  LineRunCopier(LineReader& reader, LineWriter& writer)
      : reader_(reader), writer_(writer) {}

  // Copies `line`, the line the reader returned last.
  void take(std::string_view line);
  // Hands over what is gathered; call it before the writer is used
  // directly and at the end.
  void flush();

 private:
  LineReader& reader_;
  LineWriter& writer_;
  std::uint64_t begin_ = 0;
  std::uint64_t end_ = 0;
  std::uint64_t lines_ = 0;
};

}  // namespace calvetor
