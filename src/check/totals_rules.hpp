#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_stop.hpp"
#include "check/reporter.hpp"
#include "records/record_types.hpp"

namespace calvetor::check {

// The type-90 lines: the company of record 10, one count per type present
// (the subtypes of 60, 61 and 88 counted with their type), none for 10, 11
// and 90, the "99" total of every line on the last 90 line, at most nine
// counts a line and column 126 equal to the number of 90 lines. Any packing
// of the counts that keeps these is accepted.
class TotalsRules {
 public:
  void countLine(std::string_view line);
  void keepTotalsLine(const CheckedLine& line) {
    keepTotalsLine(line, line.text);
  }
  // `bytes`: the line as the file holds it, when it was read as UTF-8.
  void keepTotalsLine(const CheckedLine& line, std::string_view bytes);
  bool sawTotals() const { return totalsLines_ > 0; }
  // `companyKey`: columns 3 to 30 of record 10, empty when there is none.
  void finish(std::string_view companyKey, Reporter& reporter) {
    finish(companyKey, companyKey, reporter);
  }
  // The same with `companyBytes`, those columns as the file holds them: a
  // 90 line repeats the company when either its bytes or its text do, as
  // a line read as UTF-8 and one that is not cannot be compared as text.
  void finish(std::string_view companyKey, std::string_view companyBytes,
              Reporter& reporter, const CheckStop& stop = {});

 private:
  struct KeptLine {
    std::string text;  // filled out with blanks to 126 columns
    std::uint64_t number;
    std::string companyBytes;
  };
  void checkLine(const KeptLine& kept, bool last, std::string_view companyKey,
                 std::string_view companyBytes, Reporter& reporter);
  void checkPair(const CheckedLine& line, const layout::Field& total, bool last,
                 Reporter& reporter);

  std::array<std::uint64_t, kSectionCount> counts_{};
  std::array<bool, kSectionCount> counted_{};  // a count was given in a 90 line
  bool grandTotalSeen_ = false;
  std::vector<KeptLine> kept_;
  std::uint64_t totalsLines_ = 0;
  std::uint64_t lastTotalsLine_ = 0;
};

}  // namespace calvetor::check
