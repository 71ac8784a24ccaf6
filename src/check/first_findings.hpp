#pragma once

#include <vector>

#include "check/check_summary.hpp"

namespace calvetor::check {

// Keeps the first findings of each severity, so that errors found late in
// a file are shown before warnings found early.
class FirstFindings : public FindingSink {
 public:
  explicit FirstFindings(Verification& verification)
      : verification_(verification) {}
  void add(Finding finding) override {
    verification_.tally.count(finding);
    std::vector<Finding>& kept =
        finding.severity() == Severity::Error ? errors_ : warnings_;
    if (kept.size() < kShownFindings) kept.push_back(std::move(finding));
  }
  // Errors first, then warnings, each in the order of the lines.
  void keepFirst() {
    std::vector<Finding>& first = verification_.first;
    for (std::vector<Finding>* kept : {&errors_, &warnings_}) {
      for (Finding& finding : *kept) {
        if (first.size() == kShownFindings) return;
        first.push_back(std::move(finding));
      }
    }
  }

 private:
  Verification& verification_;
  std::vector<Finding> errors_;
  std::vector<Finding> warnings_;
};

}  // namespace calvetor::check
