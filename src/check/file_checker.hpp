#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "check/check_stop.hpp"
#include "check/finding.hpp"
#include "check/prechecked_line.hpp"
#include "check/reporter.hpp"
#include "records/failure.hpp"
#include "records/run_control.hpp"

namespace calvetor::check {

// Checks a record file as the state's validator would, line by line as it
// is read: no line is kept once its rules ran; the rules that span the
// file keep only the keys they compare.
class FileChecker {
 public:
  explicit FileChecker(FindingSink& sink);
  ~FileChecker();
  FileChecker(const FileChecker&) = delete;
  FileChecker& operator=(const FileChecker&) = delete;

  // `prechecked`, when given, is what Precheck said of the same text; its
  // order key must stay as it is until `keepKeys`.
  void addLine(std::string_view text, LineBreak lineBreak,
               PrecheckedLine* prechecked = nullptr);
  // Copies the order keys the rules still read from the prechecks handed
  // over, before those go.
  void keepKeys();
  // Runs the rules that need the whole file. Call once, after the last line.
  // Throws CheckStopped when `stop` says so, some findings still unmade.
  void finish(const CheckStop& stop = {});

  std::uint64_t lines() const;

 private:
  struct Rules;
  std::unique_ptr<Rules> rules_;
};

// Reads the file once and checks it; a file that is no SINTEGRA text
// (`IsNotSintegra`, judged by its lines up to the first record) gets one
// finding and no more. A file that cannot be read gives the
// failure, with `role` naming it, and the findings made up to there.
// With a `control`, its progress is told and a stop it requests ends the
// check as a failure of kind Cancelled.
std::optional<Failure> CheckFile(const std::filesystem::path& path,
                                 FindingSink& sink,
                                 FileRole role = FileRole::Merged,
                                 const RunControl* control = nullptr);

// The rules on bytes in memory, split into lines as a file is: CR LF, a
// lone CR and a lone LF each end a line, every line checked whatever the
// bytes are (the judgement of the whole file first is CheckFile's).
// Returns the number of lines.
std::uint64_t CheckBytes(std::string_view bytes, FindingSink& sink);

}  // namespace calvetor::check
