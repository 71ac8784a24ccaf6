#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace calvetor::check {

// Thrown where a check ends on a stop requested; the findings made up to
// there stand.
struct CheckStopped {};

// Whether a check is to end where it is. It is looked at between pieces of
// work of a bounded size, so that the time from a request to the end of
// the check does not grow with the file.
class CheckStop {
 public:
  CheckStop() = default;
  explicit CheckStop(std::function<bool()> requested)
      : requested_(std::move(requested)) {}

  // Throws CheckStopped when a stop was requested.
  void look() const {
    if (requested_ && requested_()) throw CheckStopped{};
  }
  // The same once every kItemsBetweenLooks items of a long loop: a look
  // per item would cost more than most items.
  void lookAfter(std::size_t items) const {
    if (items % kItemsBetweenLooks == 0) look();
  }

  static constexpr std::size_t kItemsBetweenLooks = 4096;

 private:
  std::function<bool()> requested_;
};

}  // namespace calvetor::check
