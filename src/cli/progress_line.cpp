#include "cli/progress_line.hpp"

#include <algorithm>
#include <utility>

#include "records/interrupt_cleanup.hpp"

namespace calvetor::cli {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);

// Columns taken by UTF-8 text: one per character, as every character of
// these lines is a single-width letter or sign.
std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

int Percent(std::uint64_t done, std::uint64_t total) {
  if (total == 0 || done >= total) return 100;
  // Floating point: done * 100 might not fit 64 bits.
  return static_cast<int>(static_cast<long double>(done) * 100 /
                          static_cast<long double>(total));
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::string label, Clock clock)
    : out_(out),
      label_(std::move(label)),
      clock_(std::move(clock)),
      start_(clock_()) {}

ProgressLine::~ProgressLine() { clear(); }

void ProgressLine::show(std::uint64_t done, std::uint64_t total) {
  const int percent = Percent(done, total);
  if (percent == shownPercent_) return;
  if (shownPercent_ < 0 && clock_() - start_ <= kQuietStart) return;
  std::string text = label_ + " " + std::to_string(percent) + "%";
  const std::size_t columns = Columns(text);
  // Blanks over what a longer text before left.
  if (columns < shownColumns_) text.append(shownColumns_ - columns, ' ');
  out_ << '\r' << text << std::flush;
  // An interrupt must not leave the shell's prompt after this text.
  SetTerminalLineOpen(true);
  shownPercent_ = percent;
  shownColumns_ = std::max(shownColumns_, columns);
}

void ProgressLine::clear() {
  if (shownPercent_ < 0) return;
  out_ << '\r' << std::string(shownColumns_, ' ') << '\r' << std::flush;
  SetTerminalLineOpen(false);
  shownPercent_ = -1;
  shownColumns_ = 0;
}

}  // namespace calvetor::cli
