#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/finding.hpp"
#include "records/layout/field.hpp"

namespace calvetor::check {

enum class LineBreak : std::uint8_t { CrLf, Other, None };

// A line as the rules see it, valid while its rules run.
struct CheckedLine {
  std::string_view text;
  std::uint64_t number = 0;
  LineBreak lineBreak = LineBreak::CrLf;

  std::string_view type() const { return layout::kType.of(text); }
};

// The record type of the line as a finding names it: "54", "60M", "88STES".
std::string RecordLabelText(std::string_view line);

// Builds findings in one shape and hands them to the sink.
class Reporter {
 public:
  explicit Reporter(FindingSink& sink) : sink_(sink) {}

  // A problem of one field: what it holds is what was found.
  void field(const CheckedLine& line, Rule rule, const layout::Field& field,
             std::string expected, std::string message = {});
  // A problem of a range of columns that is not a field of a layout.
  void columns(const CheckedLine& line, Rule rule, std::string_view name,
               std::uint16_t first, std::uint16_t last, std::string found,
               std::string expected, std::string message = {});
  // A problem of the whole line.
  void line(const CheckedLine& line, Rule rule, std::string found,
            std::string expected, std::string message = {});
  // A problem found once the file is read, about a line gone by;
  // `recordType` is UTF-8, as Finding::recordType.
  void earlier(std::uint64_t lineNumber, std::string recordType, Rule rule,
               std::string_view field, std::string found, std::string expected,
               std::string message = {});

  void add(Finding finding) { sink_.add(std::move(finding)); }
  // Where a rule may give a finding for most lines of a file, its texts
  // are built only when the sink keeps them (FindingSink::keepsTexts).
  bool keepsTexts(Rule rule) const { return sink_.keepsTexts(rule); }
  void counted(Rule rule) { sink_.counted(rule); }

 private:
  FindingSink& sink_;
};

}  // namespace calvetor::check
