#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/file_checker.hpp"

namespace calvetor::testing {

// Keeps every finding of a check.
class CollectedFindings : public check::FindingSink {
 public:
  void add(check::Finding finding) override {
    findings.push_back(std::move(finding));
  }
  std::vector<check::Finding> findings;
};

// The codes of the findings of a check of `bytes`, in the order made.
inline std::vector<std::string> RuleCodes(std::string_view bytes) {
  CollectedFindings sink;
  check::CheckBytes(bytes, sink);
  std::vector<std::string> codes;
  for (const check::Finding& finding : sink.findings) {
    codes.emplace_back(check::RuleInfo(finding.rule).code);
  }
  return codes;
}

// The findings as text, for the message of a failed expectation.
inline std::string Described(std::string_view bytes) {
  CollectedFindings sink;
  check::CheckBytes(bytes, sink);
  std::string text;
  for (const check::Finding& finding : sink.findings) {
    text += "\n  line " + std::to_string(finding.line) + " " +
            std::string(check::RuleInfo(finding.rule).code) + " " +
            std::string(finding.field) + ": " + std::string(finding.text()) +
            " [" + finding.found + " / " + finding.expected + "]";
  }
  return text;
}

// One row of a table: a file, valid but for one defect, and the codes its
// check must give, nothing more.
struct DefectCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> codes;
};

inline std::ostream& operator<<(std::ostream& out, const DefectCase& row) {
  return out << row.name;
}

// Runs one row: the codes of the check are exactly those of the row.
inline void ExpectCodes(const DefectCase& row) {
  EXPECT_EQ(RuleCodes(row.bytes), row.codes)
      << row.name << Described(row.bytes);
}

// One row of a table of words: a file, valid but for one defect, and what
// the one finding of `code` it gives says.
struct WordsCase {
  std::string name;
  std::string bytes;
  std::string code;
  std::string recordType;
  std::string expected;
  std::string text;  // the finding's message, or its rule's title
};

inline std::ostream& operator<<(std::ostream& out, const WordsCase& row) {
  return out << row.name;
}

// Runs one row: the file gives one finding of the row's code, and that
// finding says what the row says.
inline void ExpectWords(const WordsCase& row) {
  CollectedFindings sink;
  check::CheckBytes(row.bytes, sink);
  std::vector<const check::Finding*> found;
  for (const check::Finding& finding : sink.findings) {
    if (check::RuleInfo(finding.rule).code == row.code) {
      found.push_back(&finding);
    }
  }
  ASSERT_EQ(found.size(), 1u) << row.name << Described(row.bytes);
  EXPECT_EQ(found[0]->recordType, row.recordType) << row.name;
  EXPECT_EQ(found[0]->expected, row.expected) << row.name;
  EXPECT_EQ(found[0]->text(), row.text) << row.name;
}

}  // namespace calvetor::testing
