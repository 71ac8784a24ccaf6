#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "merge/interleaved_section.hpp"
#include "merge/merge_context.hpp"
#include "records/layout/document_key.hpp"

namespace calvetor {
namespace {

// The key of a line the merge compares with the origin's, or null: 75 has
// a rule of its own.
const layout::DocumentKey* ComparedKey(std::string_view line) {
  const layout::DocumentKey* key = layout::DocumentKeyOf(line);
  return key == nullptr || key->label == "75" ? nullptr : key;
}

// Writes a secondary line, or leaves it out when it is one the origin
// holds byte for byte and the same line is one fact.
void TakeSecondary(MergeContext& context, std::size_t section,
                   std::string_view line, bool sameAsOrigin) {
  SharedDocuments& shared = context.outcome.secondaryShared;
  if (sameAsOrigin) {
    if (ComparedKey(line)->identicalIsOneFact) {
      ++shared.sameLineLeftOut[section];
      return;
    }
    ++shared.sameLineKept[section];
  }
  context.write(section, line);
}

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// The origin's lines of one order key. With both files in order, and the
// origin's line first for equal keys, these are the only origin lines a
// secondary line can be the same as.
class SameKeyLines {
 public:
  void add(std::string_view line, std::string_view key) {
    if (key != key_) {
      key_.assign(key);
      lines_.clear();
    }
    lines_.emplace(line);
  }

  bool holds(std::string_view line, std::string_view key) const {
    return key == key_ && lines_.find(line) != lines_.end();
  }

 private:
  std::string key_;
  std::unordered_set<std::string, StringHash, std::equal_to<>> lines_;
};

void InterleaveWritingSharedLinesOnce(MergeContext& context,
                                      std::size_t section) {
  SameKeyLines origin;
  InterleaveSection(
      context, section,
      [&](std::string_view line, std::string_view key) {
        if (ComparedKey(line) != nullptr) origin.add(line, key);
        context.write(section, line);
      },
      [&](std::string_view line, std::string_view key) {
        TakeSecondary(context, section, line,
                      ComparedKey(line) != nullptr && origin.holds(line, key));
      });
}

// Where an origin's line stands, found by the hash of its bytes.
struct PlacedLine {
  std::uint64_t hash;
  std::uint64_t offset;
  std::size_t size;
  bool operator<(const PlacedLine& other) const { return hash < other.hash; }
};

// With a file out of order, the lines alike are anywhere in the section:
// the origin's lines are found by their hash, and read again to be sure.
class PlacedOriginLines {
 public:
  explicit PlacedOriginLines(LineReader& origin) : origin_(origin) {}

  void add(std::string_view line) {
    placed_.push_back(
        {layout::LineHash(line), origin_.lineStart(), line.size()});
  }
  void seal() { std::sort(placed_.begin(), placed_.end()); }

  bool holds(std::string_view line) {
    const auto [first, last] =
        std::equal_range(placed_.begin(), placed_.end(),
                         PlacedLine{layout::LineHash(line), 0, 0});
    for (auto candidate = first; candidate != last; ++candidate) {
      if (candidate->size == line.size() && sameBytes(*candidate, line)) {
        return true;
      }
    }
    return false;
  }

 private:
  bool sameBytes(const PlacedLine& placed, std::string_view line) {
    if (bytes_.size() < placed.size) bytes_.resize(placed.size);
    std::size_t got = 0;
    if (const int error = origin_.file().readAt(placed.offset, bytes_.data(),
                                                placed.size, got)) {
      Fail(KindOfReadError(error), origin_.role(), origin_.path(), 0, error);
    }
    if (got != placed.size) {
      Fail(FailureKind::InputChanged, origin_.role(), origin_.path());
    }
    return std::string_view(bytes_.data(), placed.size) == line;
  }

  LineReader& origin_;
  std::vector<PlacedLine> placed_;
  std::vector<char> bytes_;
};

void WriteOneAfterTheOtherWritingSharedLinesOnce(MergeContext& context,
                                                 std::size_t section) {
  PlacedOriginLines origin(context.origin);
  ForEachLineOfSection(context.origin, context.originIndex.body.spans[section],
                       section, [&](std::string_view line) {
                         if (ComparedKey(line) != nullptr) origin.add(line);
                         context.write(section, line);
                       });
  origin.seal();
  ForEachLineOfSection(
      context.secondary, context.secondaryIndex.spans[section], section,
      [&](std::string_view line) {
        TakeSecondary(context, section, line,
                      ComparedKey(line) != nullptr && origin.holds(line));
      });
}

}  // namespace

void MergeSectionWritingSharedLinesOnce(MergeContext& context,
                                        std::size_t section) {
  // In order, the lines alike meet as the runs are read side by side,
  // which costs nothing more; a run merged so is still in order.
  if (context.originIndex.body.order[section].inOrder &&
      context.secondaryIndex.order[section].inOrder) {
    InterleaveWritingSharedLinesOnce(context, section);
  } else {
    WriteOneAfterTheOtherWritingSharedLinesOnce(context, section);
  }
}

void CountDocumentsWithOtherValues(MergeContext& context) {
  SharedDocuments& shared = context.outcome.secondaryShared;
  const DocumentMatches& matches = context.secondaryIndex.inOrigin;
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const std::uint64_t alike =
        shared.sameLineLeftOut[section] + shared.sameLineKept[section];
    const std::uint64_t documents = matches.sameDocument[section];
    shared.otherValues[section] = documents > alike ? documents - alike : 0;
  }
}

}  // namespace calvetor
