#include "flow/job_runner.hpp"

#include <utility>

namespace calvetor {

void ThreadJobRunner::start(std::function<void()> job) {
  // The last job has already posted its outcome; only its return is left.
  if (worker_.joinable()) worker_.join();
  worker_ = std::jthread(std::move(job));
}

}  // namespace calvetor
