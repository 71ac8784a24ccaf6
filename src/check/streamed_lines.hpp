#pragma once

#include <string>
#include <string_view>

#include "check/file_checker.hpp"
#include "check/reporter.hpp"

namespace calvetor::check {

// Cuts bytes that arrive a block at a time into the checker's lines, as a
// file is cut: CR LF, a lone CR and a lone LF each end a line, and a last
// line without a break is a line too. A line may span blocks; a CR that
// ends a block waits for the next one to tell whether an LF follows.
class StreamedLines {
 public:
  explicit StreamedLines(FileChecker& checker) : checker_(checker) {}

  // False when a line grows past the longest a file may hold; the bytes
  // are then not lines of a record file and nothing more is taken.
  bool feed(std::string_view block);
  // Hands over the line still open, if any; call once, after the last
  // block.
  void end();

 private:
  void emit(std::string_view piece, LineBreak lineBreak);

  FileChecker& checker_;
  std::string partial_;  // the start of a line begun in an earlier block
  bool pendingCr_ = false;
};

}  // namespace calvetor::check
