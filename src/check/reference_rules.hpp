#pragma once

#include <array>
#include <string>

#include "check/check_stop.hpp"
#include "check/key_index.hpp"
#include "check/last_key.hpp"
#include "check/reporter.hpp"
#include "records/large_memory.hpp"

namespace calvetor::check {

// Items and complements that need their document: 54, 51 and 53 a 50 with
// the same key fields, 71 a 70, and 60A, 60D and 60I the 60M of their day
// and printer. The documents come first in a file in order, so each
// reference is looked up as it is read; in a file out of order the
// type-order rule says what is wrong first. Inside type 60 an order broken
// is only a warning, so a printer line read before its 60M waits for the
// end of the file.
class ReferenceRules {
 public:
  void checkLine(const CheckedLine& line, Reporter& reporter);
  void finish(Reporter& reporter, const CheckStop& stop = {});

 private:
  // A 60A, 60D or 60I whose 60M had not been read yet.
  struct WaitingPrinterLine {
    std::uint64_t key;
    std::uint64_t line;
    std::array<char, 28> daySerial;  // the date and the serial, as read
    char subtype;
  };

  void addDocument50(std::string_view text);
  void checkPrinterLine(const CheckedLine& line);
  void missing(const CheckedLine& line, Rule rule, std::string found,
               std::string_view target);

  KeyIndex itemKeys_;       // 50 as 54 sees it
  KeyIndex ipiKeys_;        // 50 of model 01 as 51 sees it
  KeyIndex stKeys_;         // 50 as 53 sees it
  KeyIndex transportKeys_;  // 70 as 71 sees it
  KeyIndex printerDays_;    // date and serial of each 60M
  LargeVector<WaitingPrinterLine> waiting_;
  std::string foundItemKey_;  // of the last 54 whose 50 was found
  LastKey knownPrinterDay_;   // of the last 60 whose 60M was seen
  Reporter* reporter_ = nullptr;
};

}  // namespace calvetor::check
