#pragma once

#include "check/key_index.hpp"
#include "check/reporter.hpp"

namespace calvetor::check {

// Items and complements that need their document: 54, 51 and 53 a 50 with
// the same key fields, 71 a 70. The documents come first in a file in
// order, so each reference is looked up as it is read; in a file out of
// order the type-order rule says what is wrong first.
class ReferenceRules {
 public:
  void checkLine(const CheckedLine& line, Reporter& reporter);

 private:
  void addDocument50(std::string_view text);
  void missing(const CheckedLine& line, Rule rule, std::string found,
               std::string_view target);

  KeyIndex itemKeys_;       // 50 as 54 sees it
  KeyIndex ipiKeys_;        // 50 of model 01 as 51 sees it
  KeyIndex stKeys_;         // 50 as 53 sees it
  KeyIndex transportKeys_;  // 70 as 71 sees it
  Reporter* reporter_ = nullptr;
};

}  // namespace calvetor::check
