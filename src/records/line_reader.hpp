#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "records/byte_meter.hpp"
#include "records/failure.hpp"
#include "records/native_file.hpp"

namespace calvetor {

// No record of the layout comes near this; a longer line means the file
// is not a record file, and refusing it keeps memory bounded.
inline constexpr std::size_t kMaxLineLength = 65'536;

// Splits a file into lines through one large buffer. CR LF, a lone CR and
// a lone LF each end a line; a last line without a break is a line too.
// Failures are thrown as FailureError with the reader's role and path.
class LineReader {
 public:
  static constexpr std::uint64_t kToEnd =
      std::numeric_limits<std::uint64_t>::max();

  LineReader(FileRole role, std::filesystem::path path);

  // Opens the file; its failures name the role and the path.
  void open();

  // A UTF-8 byte-order mark that begins the file is passed over, not read
  // as the start of its first line, which is then typed as written.
  void skipUtf8Mark() { skipUtf8Mark_ = true; }

  // Every block read from now on is counted on `meter` (none when null).
  void setMeter(ByteMeter* meter) { meter_ = meter; }
  ByteMeter* meter() const { return meter_; }

  // Fails as an input that changed when the open file's stamp is no longer
  // the one it had when opened: another program wrote to it meanwhile, even
  // at the same size. Called once everything has been read from it.
  void checkUnchanged() const;
  // The stamp the file had when opened.
  const FileStamp& stampAtOpen() const { return stampAtOpen_; }

  // Reads the lines whose first byte lies in [begin, end); `firstLine` is
  // the number of the line that starts at `begin`.
  void startRange(std::uint64_t begin, std::uint64_t end,
                  std::uint64_t firstLine);

  // The next line without its break; false when the range is done.
  // The view stays valid until the next call.
  bool next(std::string_view& line);

  // The file's next bytes as they stand, up to `room` of them put at
  // `into`, for a reader that cuts its own lines; 0 at the end. Fails as
  // next() does: a read that fails, a file cut short meanwhile. Not to be
  // mixed with next().
  std::size_t readBlock(char* into, std::size_t room);

  std::uint64_t lineNumber() const { return lineNumber_; }
  std::uint64_t lineStart() const { return lineStart_; }
  // Offset just past the break of the line returned last.
  std::uint64_t lineEnd() const { return consumedOffset(); }
  // Whether `line`, the line returned last, ended with CR LF: the only
  // break of two bytes.
  bool endedWithCrLf(std::string_view line) const {
    return lineEnd() - lineStart() == line.size() + 2;
  }

  FileRole role() const { return role_; }
  const std::filesystem::path& path() const { return path_; }
  // For copying ranges of the file's bytes as they stand, which leaves
  // the reading where it is.
  NativeFile& file() { return file_; }

 private:
  bool refill();
  void passUtf8Mark();
  std::uint64_t consumedOffset() const {
    return bufferOffset_ + static_cast<std::uint64_t>(begin_);
  }
  [[noreturn]] void fail(FailureKind kind, int systemError = 0) const;

  FileRole role_;
  std::filesystem::path path_;
  NativeFile file_;
  // Taken at the first refill, as a reader that reads only blocks needs
  // none; not cleared, as every byte is read into before it is used.
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;           // first unread byte in buffer_
  std::size_t end_ = 0;             // one past the last buffered byte
  std::uint64_t bufferOffset_ = 0;  // file offset of buffer_[0]
  std::uint64_t rangeEnd_ = kToEnd;
  std::uint64_t lineNumber_ = 0;
  std::uint64_t lineStart_ = 0;
  bool atEnd_ = false;  // nothing more to read from the file
  // The file's size when opened: reading the whole file must get that far,
  // or another program cut it short meanwhile.
  std::uint64_t sizeAtOpen_ = 0;
  FileStamp stampAtOpen_;
  ByteMeter* meter_ = nullptr;
  bool skipUtf8Mark_ = false;
};

}  // namespace calvetor
