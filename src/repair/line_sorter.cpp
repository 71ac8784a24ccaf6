#include "repair/line_sorter.hpp"

#include <algorithm>
#include <cstring>
#include <queue>

namespace calvetor::repair {
namespace {

constexpr std::size_t kRunBuffer = 1 << 18;

}  // namespace

// A sorted run on disk, read back a block at a time: each entry is two
// lines, the key and the line.
struct LineSorter::Run {
  explicit Run(const std::filesystem::path& destination)
      : file(FileRole::Destination, destination,
             OutputFile::Placement::NeverReplace) {}

  OutputFile file;
  std::vector<char> buffer;
  std::size_t begin = 0;
  std::size_t end = 0;
  std::uint64_t offset = 0;  // of the next block
  std::string key;
  std::string line;

  // The next CR LF line of the run, into `into`; false at its end.
  bool readLine(std::string& into, const std::filesystem::path& shown) {
    into.clear();
    for (;;) {
      const char* start = buffer.data() + begin;
      const void* found = std::memchr(start, '\r', end - begin);
      if (found != nullptr &&
          static_cast<const char*>(found) + 1 < buffer.data() + end) {
        const auto length =
            static_cast<std::size_t>(static_cast<const char*>(found) - start);
        into.append(start, length);
        begin += length + 2;
        return true;
      }
      // Keep an unfinished line; a lone CR at the end may be half a break.
      const std::size_t keep =
          found != nullptr ? static_cast<std::size_t>(
                                 static_cast<const char*>(found) - start)
                           : end - begin;
      into.append(start, keep);
      begin += keep;
      std::memmove(buffer.data(), buffer.data() + begin, end - begin);
      end -= begin;
      begin = 0;
      std::size_t got = 0;
      if (const int error = file.file().readAt(offset, buffer.data() + end,
                                               buffer.size() - end, got)) {
        Fail(KindOfReadError(error), FileRole::Destination, shown, 0, error);
      }
      offset += got;
      end += got;
      if (got == 0) return false;
    }
  }

  bool advance(const std::filesystem::path& shown) {
    return readLine(key, shown) && readLine(line, shown);
  }
};

LineSorter::LineSorter(std::filesystem::path destination, std::size_t budget)
    : destination_(std::move(destination)), budget_(budget) {}

LineSorter::~LineSorter() = default;

void LineSorter::add(std::string_view key, std::string_view line) {
  const std::size_t held = arena_.size() + entries_.size() * sizeof(Entry);
  if (held + key.size() + line.size() + sizeof(Entry) > budget_ &&
      !entries_.empty()) {
    spill();
  }
  // Reserved whole once: growing by doubling would pass the budget. Pages
  // never written cost no memory.
  if (arena_.capacity() < budget_) arena_.reserve(budget_);
  entries_.push_back({arena_.size(), static_cast<std::uint32_t>(key.size()),
                      static_cast<std::uint32_t>(line.size())});
  arena_.append(key).append(line);
}

void LineSorter::sortHeld() {
  std::stable_sort(
      entries_.begin(), entries_.end(),
      [this](const Entry& a, const Entry& b) { return keyOf(a) < keyOf(b); });
}

void LineSorter::spill() {
  sortHeld();
  auto run = std::make_unique<Run>(destination_);
  run->file.create();
  LineWriter& writer = run->file.writer();
  for (const Entry& entry : entries_) {
    writer.writeLine(keyOf(entry));
    writer.writeLine(lineOf(entry));
  }
  writer.flush();
  runs_.push_back(std::move(run));
  entries_.clear();
  arena_.clear();
}

void LineSorter::finish(LineSink& sink) {
  if (runs_.empty()) {
    sortHeld();
    for (const Entry& entry : entries_) sink.write(lineOf(entry));
  } else {
    if (!entries_.empty()) spill();
    // The memory of the lines goes back before the merge, which needs
    // only a block of each run, while what the lines go to may need more.
    std::string().swap(arena_);
    std::vector<Entry>().swap(entries_);
    mergeRuns(sink);
  }
  entries_.clear();
  arena_.clear();
  runs_.clear();
}

void LineSorter::mergeRuns(LineSink& sink) {
  // Equal keys leave in the order of their runs, which were given in order.
  const auto later = [this](std::size_t a, std::size_t b) {
    const int order = runs_[a]->key.compare(runs_[b]->key);
    return order != 0 ? order > 0 : a > b;
  };
  std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)>
      next(later);
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    Run& run = *runs_[index];
    run.buffer.resize(kRunBuffer);
    if (run.advance(destination_)) next.push(index);
  }
  while (!next.empty()) {
    const std::size_t index = next.top();
    next.pop();
    Run& run = *runs_[index];
    sink.write(run.line);
    if (run.advance(destination_)) next.push(index);
  }
}

}  // namespace calvetor::repair
