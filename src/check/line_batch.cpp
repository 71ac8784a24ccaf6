#include "check/line_batch.hpp"

namespace calvetor::check {

void LineBatch::clear() {
  text_.clear();
  lines_.clear();
  findings_.clear();
  keys_.clear();
  endOffset = 0;
  last = false;
}

void LineBatch::add(std::string_view text, LineBreak lineBreak,
                    std::uint64_t number) {
  if (lines_.empty()) firstNumber_ = number;
  const auto start = static_cast<std::uint32_t>(text_.size());
  text_.append(text);
  lines_.push_back(
      {start, static_cast<std::uint32_t>(text.size()), lineBreak, {}});
}

void LineBatch::clearPrechecks() {
  findings_.clear();
  keys_.clear();
}

void LineBatch::precheck() {
  const std::string_view text(text_);
  std::uint64_t number = firstNumber_;
  for (Line& line : lines_) {
    line.prechecks =
        Precheck({text.substr(line.start, line.size), number++, line.lineBreak},
                 findings_, keys_, products_);
  }
}

void LineBatch::handOver(FileChecker& checker) {
  const std::string_view text(text_);
  for (const Line& line : lines_) {
    PrecheckedLine prechecked = Resolve(line.prechecks, findings_, keys_);
    checker.addLine(text.substr(line.start, line.size), line.lineBreak,
                    &prechecked);
  }
}

}  // namespace calvetor::check
