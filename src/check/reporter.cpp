/*
 * Turns a problem seen by a rule into a Finding and passes it to the sink at once, keeping nothing
 * itself. A field problem is reported as a range of columns, and a whole-line problem takes the
 * same path as one about an earlier line. Both paths fill the shared members in one helper, so a
 * member common to all findings is set there.
 */
#include "check/reporter.hpp"

#include <utility>

#include "records/display_text.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {
namespace {

Finding Made(std::uint64_t lineNumber, std::string recordType, Rule rule,
             std::string_view field, std::string found, std::string expected,
             std::string message) {
  Finding finding;
  finding.line = lineNumber;
  finding.recordType = std::move(recordType);
  finding.field = field;
  finding.rule = rule;
  finding.found = std::move(found);
  finding.expected = std::move(expected);
  finding.message = std::move(message);
  return finding;
}

}  // namespace

std::string RecordLabelText(std::string_view line) {
  return DisplayText(layout::RecordLabel(line));
}

void Reporter::field(const CheckedLine& line, Rule rule,
                     const layout::Field& field, std::string expected,
                     std::string message) {
  // The text found is the field's own columns cut from the line, passed through DisplayText.
  columns(line, rule, field.name, field.first, field.last(),
          DisplayText(field.of(line.text)), std::move(expected),
          std::move(message));
}

void Reporter::columns(const CheckedLine& line, Rule rule,
                       std::string_view name, std::uint16_t first,
                       std::uint16_t last, std::string found,
                       std::string expected, std::string message) {
  Finding finding =
      Made(line.number, RecordLabelText(line.text), rule, name,
           std::move(found), std::move(expected), std::move(message));
  // Made takes no columns, so they are set before the finding is moved away; findings from line()
  // and earlier() keep the defaults of Finding.
  finding.firstColumn = first;
  finding.lastColumn = last;
  sink_.add(std::move(finding));
}

void Reporter::line(const CheckedLine& line, Rule rule, std::string found,
                    std::string expected, std::string message) {
  // The empty braces are the field name: a whole-line finding names no field.
  earlier(line.number, RecordLabelText(line.text), rule, {}, std::move(found),
          std::move(expected), std::move(message));
}

void Reporter::earlier(std::uint64_t lineNumber, std::string recordType,
                       Rule rule, std::string_view field, std::string found,
                       std::string expected, std::string message) {
  sink_.add(Made(lineNumber, std::move(recordType), rule, field,
                 std::move(found), std::move(expected), std::move(message)));
}

}  // namespace calvetor::check
