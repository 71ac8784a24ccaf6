#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace calvetor::cli {

// One line on the terminal that tells how far a run has got
// ("Agrupando… 42%"), rewritten in place and blanked at the end. It
// appears only once the run has lasted more than a second, so that a
// quick run prints nothing but its result.
class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The second starts counting now, by `clock`.
  ProgressLine(std::ostream& out, std::string label,
               Clock clock = &std::chrono::steady_clock::now);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of `total`, shown as a whole percentage when it changes.
  void show(std::uint64_t done, std::uint64_t total);
  // A new stage of the run: its words, and whether a percentage follows
  // them ("Verificando… 0%") or not ("Gravando no disco…"). Shown at once
  // if the run has lasted the second.
  void relabel(std::string label, bool counted);
  // Blanks the line, if one was shown, and leaves the cursor at its start.
  void clear();

 private:
  std::ostream& out_;
  void draw(int percent);

  std::string label_;
  bool counted_ = true;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  int shownPercent_ = -1;  // -1 while nothing stands on the line
  std::size_t shownColumns_ = 0;
};

}  // namespace calvetor::cli
