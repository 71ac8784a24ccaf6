/*
 * Finds where given lines of a file begin in one forward pass, and later reads such a line
 * straight from its offset without going through the file again.
 */
#include "jobs/report_lines.hpp"

#include <algorithm>

#include "records/failure.hpp"
#include "records/line_break_search.hpp"
#include "records/line_reader.hpp"
#include "records/native_file.hpp"

namespace calvetor::jobs {

std::vector<LineStart> FindLineStarts(const std::filesystem::path& file,
                                      const std::vector<std::uint64_t>& lines) {
  std::vector<LineStart> starts;
  if (lines.empty()) return starts;
  starts.reserve(lines.size());
  // Read as the check reads: a line too long, or a file gone, ends the
  // search where it stands.
  CaptureFailure(
      [&] {
        LineReader reader(FileRole::Checked, file);
        reader.open();
        auto next = lines.begin();
        std::string_view line;
        while (next != lines.end() && reader.next(line)) {
          if (reader.lineNumber() == *next) {
            starts.emplace_back(*next, reader.lineStart());
            ++next;
          }
        }
      },
      FileRole::Checked, file);
  return starts;
}

std::optional<std::string> ReadLineAt(const std::filesystem::path& file,
                                      std::uint64_t start, std::size_t most) {
  NativeFile native;
  if (native.openForReading(file) != 0) return std::nullopt;
  std::string text(most, '\0');
  std::size_t got = 0;
  // Fewer bytes than `most` is no failure, as near the file's end; none at all is.
  if (native.readAt(start, text.data(), text.size(), got) != 0 || got == 0) {
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(
      FindLineBreak(text.data(), text.data() + got) - text.data()));
  return text;
}

}  // namespace calvetor::jobs
