#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/file_checker.hpp"
#include "check/prechecked_line.hpp"

namespace calvetor::check {

// Lines read ahead, each kept with its prechecks, until the checker takes
// them in their order. The file's bytes are read straight into the batch
// and its lines cut where they lie, as LineReader cuts them: CR LF, a
// lone CR and a lone LF each end a line. The storage is reused from batch
// to batch.
class LineBatch {
 public:
  // Empty, its first line to be numbered `firstNumber`.
  void clear(std::uint64_t firstNumber = 1);
  // Room for `size` more bytes after those the batch holds.
  char* room(std::size_t size);
  // `size` bytes were put at room(): the lines they complete are cut.
  // False at a line longer than any record's, which is left out with
  // every byte after it.
  bool grew(std::size_t size);
  // The bytes after the last line cut: the start of a line still open,
  // or one waiting to tell a CR LF from a lone CR.
  std::string_view openBytes() const;
  // Drops them, to carry them over to the next batch.
  void dropOpen() { size_ = cut_; }
  // The file ended: the open bytes, if any, are its last line. False when
  // that line is longer than any record's.
  bool cutLast();

  // Works out the prechecks of every line cut; on any thread.
  void precheck();
  // Drops what an unfinished precheck left.
  void clearPrechecks();
  // Gives every line to `checker`, in order, once prechecked.
  void handOver(FileChecker& checker);

  std::size_t lines() const { return lines_.size(); }
  std::size_t bytes() const { return size_; }
  // The bytes of the lines cut, their breaks included.
  std::size_t cutBytes() const { return cut_; }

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
  bool addLine(std::size_t start, std::size_t end, LineBreak lineBreak);

  std::uint64_t firstNumber_ = 1;
  std::unique_ptr<char[]> text_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t cut_ = 0;  // where the bytes not yet cut into lines begin
  std::vector<Line> lines_;
  std::vector<Finding> findings_;
  PrecheckTools tools_;  // one thread at a time prechecks a batch
};

}  // namespace calvetor::check
