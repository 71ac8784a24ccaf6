#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "jobs/jobs.hpp"

namespace calvetor::cli {

// Text gathered in a large block before it goes to the stream: a check can
// make millions of findings.
class BlockOutput {
 public:
  explicit BlockOutput(std::ostream& stream) : stream_(stream) {}
  ~BlockOutput() { flush(); }
  BlockOutput& operator<<(std::string_view text);
  void flush();

 private:
  std::ostream& stream_;
  std::string block_;
};

// Findings for people: one Portuguese line each, counted by rule.
class TextFindings : public check::FindingSink {
 public:
  TextFindings(BlockOutput& out, check::FindingTally& tally)
      : out_(out), tally_(tally) {}
  void add(check::Finding finding) override;

 private:
  BlockOutput& out_;
  check::FindingTally& tally_;
  std::string line_;  // reused, so a finding costs no allocation
};

// Findings for programs: the elements of one JSON array, an object each.
class JsonFindings : public check::FindingSink {
 public:
  JsonFindings(BlockOutput& out, check::FindingTally& tally,
               const std::string& file, bool& firstOfArray);
  void add(check::Finding finding) override;
  // A file that could not be read, as an object of its own: line 0, an
  // error of no rule, the reason as its message.
  void unread(const Failure& failure);

 private:
  BlockOutput& out_;
  check::FindingTally& tally_;
  std::string file_;  // UTF-8
  bool& first_;
};

// A file's name as UTF-8, which JSON requires: as given when it is, else
// read as Windows-1252.
std::string FileNameText(const std::string& name);

}  // namespace calvetor::cli
