#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/rules.hpp"

namespace calvetor::check {

// One problem of a checked file, self-contained: the line it names is gone
// once read, so every text the finding shows is copied into it.
struct Finding {
  std::uint64_t line = 0;  // 1-based; 0 only for a file without lines
  // "54", "60M", "61R", "88SME"; empty when unknown. UTF-8 like the texts
  // below: the check converts the line's bytes once (DisplayText), so a
  // type that is not a record's, "ÿþ" of a UTF-16 mark, reads the same in
  // every front end, which shows it as it is.
  std::string recordType;
  std::string_view field;         // the field's name; empty when the whole line
  std::uint16_t firstColumn = 0;  // 0 when no single field is at fault
  std::uint16_t lastColumn = 0;
  Rule rule = Rule::LineLength;
  std::string found;     // UTF-8, as shown to the user
  std::string expected;  // UTF-8
  std::string message;   // Portuguese, no final period; empty: the rule's title

  Severity severity() const { return RuleInfo(rule).severity; }
  // What the finding says: its own message or, when it has none, the title
  // of its rule, which costs no copy for the millions of findings a broken
  // file can give.
  std::string_view text() const {
    return message.empty() ? RuleInfo(rule).title : std::string_view(message);
  }
};

// Receives the findings in the order they are made: the line-by-line ones
// as the lines are read, those that need the whole file at its end.
class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void add(Finding finding) = 0;
  // Whether the sink would keep a finding of `rule` with its texts. When it
  // would only count it, counted() takes its place: a file of a hundred
  // thousand findings of one rule then costs no texts built for each.
  virtual bool keepsTexts(Rule /*rule*/) const { return true; }
  // A finding of `rule` that keepsTexts() said the sink only counts.
  virtual void counted(Rule /*rule*/) {}
  // The check begins again from the file's first line: what was added
  // before is to be forgotten.
  virtual void restart() {}
};

}  // namespace calvetor::check
