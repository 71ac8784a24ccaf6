/*
 * Decides when a percentage or a new stage is worth drawing, and redraws or blanks a single line
 * for it. A negative shownPercent_ means the line is empty: until the first draw, show and relabel
 * stay silent while kQuietStart has not been exceeded, and clear does nothing.
 */
#include "cli/progress_line.hpp"

#include <algorithm>
#include <utility>

#include "cli/text_columns.hpp"
#include "records/progress_percent.hpp"
#include "records/interrupt_cleanup.hpp"

namespace calvetor::cli {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::string label, Clock clock)
    : out_(out),
      label_(std::move(label)),
      clock_(std::move(clock)),
      start_(clock_()) {}

ProgressLine::~ProgressLine() { clear(); }

void ProgressLine::show(std::uint64_t done, std::uint64_t total) {
  const int percent = ProgressPercent(done, total);
  if (percent == shownPercent_) return;
  if (shownPercent_ < 0 && clock_() - start_ <= kQuietStart) return;
  draw(percent);
}

void ProgressLine::relabel(std::string label, bool counted) {
  // Stored before the time test, so a stage that begins during the quiet second still gives its
  // words to the first later draw.
  label_ = std::move(label);
  counted_ = counted;
  if (shownPercent_ < 0 && clock_() - start_ <= kQuietStart) return;
  draw(0);
}

void ProgressLine::draw(int percent) {
  std::string text = label_;
  if (counted_) (text += ' ') += std::to_string(percent) + "%";
  const std::size_t columns = Columns(text);
  // Blanks over what a longer text before left.
  if (columns < shownColumns_) text.append(shownColumns_ - columns, ' ');
  out_ << '\r' << text << std::flush;
  // An interrupt must not leave the shell's prompt after this text.
  SetTerminalLineOpen(true);
  shownPercent_ = percent;
  // Keeps the widest text drawn: after 15 columns, one of 12 gets 3 blanks, and clear still wipes
  // 15.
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
