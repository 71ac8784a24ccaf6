#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/file_checker.hpp"
#include "check/prechecked_line.hpp"

namespace calvetor::check {

// Lines read ahead, each kept with its prechecks, until the checker takes
// them in their order. The storage is reused from batch to batch.
class LineBatch {
 public:
  void clear();
  // Lines come numbered one after the other.
  void add(std::string_view text, LineBreak lineBreak, std::uint64_t number);
  // Works out the prechecks of every line added; on any thread.
  void precheck();
  // Drops what an unfinished precheck left.
  void clearPrechecks();
  // Gives every line to `checker`, in order, once prechecked.
  void handOver(FileChecker& checker);

  std::size_t lines() const { return lines_.size(); }
  std::size_t bytes() const { return text_.size(); }

  // Where the file stands after the batch's last line.
  std::uint64_t endOffset = 0;
  bool last = false;

 private:
  struct Line {
    std::uint32_t start;
    std::uint32_t size;
    LineBreak lineBreak;
    PrecheckPlaces prechecks;
  };
  std::uint64_t firstNumber_ = 0;
  std::string text_;
  std::vector<Line> lines_;
  std::vector<Finding> findings_;
  std::string keys_;
  ProductFinder products_;  // one thread at a time prechecks a batch
};

}  // namespace calvetor::check
