// The lines of a run compared inside their sort group give the answers of
// the table that holds every line of the run, in order or not; the tables
// of keys answer as plain containers do.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "check/key_line_run.hpp"

namespace calvetor {
namespace {

using check::KeyLineRun;
using check::KeyLineTable;

struct RunLine {
  std::string group;
  std::uint64_t key;
  std::uint64_t lineHash;
};

// Keys of a few values a group, lines of a few values a key, so that both
// identical lines and other lines of a key come up often.
std::vector<RunLine> SortedRun(std::mt19937_64& random, std::size_t groups,
                               std::size_t largestGroup) {
  std::vector<RunLine> lines;
  for (std::size_t group = 0; group < groups; ++group) {
    const std::string name = 'G' + std::to_string(1000 + group);
    const std::size_t size = 1 + random() % largestGroup;
    for (std::size_t i = 0; i < size; ++i) {
      const std::uint64_t key = group * 10 + random() % 3;
      lines.push_back({name, key, key * 100 + random() % 3});
    }
  }
  return lines;
}

// `gaps`: the lines of the run are not all the file's lines in a row
// (lines of no key between them), some far apart.
void ExpectSameAnswers(KeyLineRun& run, const std::vector<RunLine>& lines,
                       bool grouped, bool gaps, std::mt19937_64& random) {
  KeyLineTable table;
  std::uint64_t number = 0;
  for (const RunLine& line : lines) {
    number += 1;
    if (gaps && random() % 4 == 0) number += random() % 100000;
    const KeyLineRun::Earlier got =
        run.note(line.key, line.lineHash, number, line.group, grouped);
    const KeyLineTable::Earlier want =
        table.note(line.key, line.lineHash, number);
    ASSERT_EQ(got.line, want.line) << "line " << number;
    ASSERT_EQ(got.identical, want.identical) << "line " << number;
  }
}

struct RunCase {
  const char* name;
  std::size_t groups;
  std::size_t largestGroup;
  // Lines moved from where they stand to a random place: the order breaks.
  std::size_t moved;
  bool grouped;
  bool gaps = false;
};

std::ostream& operator<<(std::ostream& out, const RunCase& row) {
  return out << row.name;
}

class KeyLineRunAnswers : public ::testing::TestWithParam<RunCase> {};

TEST_P(KeyLineRunAnswers, AreTheTablesAnswers) {
  const RunCase& row = GetParam();
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    std::mt19937_64 random(seed);
    std::vector<RunLine> lines =
        SortedRun(random, row.groups, row.largestGroup);
    for (std::size_t i = 0; i < row.moved; ++i) {
      const std::size_t from = random() % lines.size();
      const RunLine line = lines[from];
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from));
      lines.insert(
          lines.begin() + static_cast<std::ptrdiff_t>(random() % lines.size()),
          line);
    }
    SCOPED_TRACE(seed);
    KeyLineRun run;
    ExpectSameAnswers(run, lines, row.grouped, row.gaps, random);
  }
}

// One run restarted for each of several, as each record type starts one:
// nothing of the runs before shows in the answers. The longest is more
// lines than a block holds, then all of them again: each line written
// down before the order broke is looked up.
TEST(KeyLineRun, ARestartedRunAnswersAsANewOne) {
  std::mt19937_64 random(7);
  KeyLineRun run;
  for (const auto& [name, groups, again] :
       {std::tuple{"Short", 300, false},
        std::tuple{"LongerThanABlock", 9000, true},
        std::tuple{"ShortAgain", 200, true}}) {
    std::vector<RunLine> lines = SortedRun(random, groups, 60);
    if (again) {
      const std::vector<RunLine> once = lines;
      lines.insert(lines.end(), once.begin(), once.end());
    }
    SCOPED_TRACE(name);
    run.restart();
    ExpectSameAnswers(run, lines, true, true, random);
  }
}

// The table answers as a list of every line kept so far does, from its
// first few slots to many times as many, with room made ahead or not.
TEST(KeyLineTable, AnswersAsTheListOfItsLinesDoes) {
  std::mt19937_64 random(3);
  for (const std::size_t reserved : {std::size_t{0}, std::size_t{5000}}) {
    KeyLineTable table;
    std::map<std::uint64_t,
             std::vector<std::pair<std::uint64_t, std::uint32_t>>>
        kept;
    for (std::uint64_t number = 1; number <= 20000; ++number) {
      if (number == 7 && reserved != 0) table.reserve(reserved);
      const std::uint64_t key = random() % 3000 * 0x9E3779B97F4A7C15ULL;
      const std::uint64_t lineHash = random() % 4;
      KeyLineTable::Earlier want;
      std::vector<std::pair<std::uint64_t, std::uint32_t>>& lines = kept[key];
      for (const auto& [line, hash] : lines) {
        if (hash == static_cast<std::uint32_t>(lineHash)) {
          want = {line, true};
          break;
        }
        if (want.line == 0 || line < want.line) want.line = line;
      }
      if (!want.identical) {
        lines.emplace_back(number, static_cast<std::uint32_t>(lineHash));
      }
      const KeyLineTable::Earlier got = table.note(key, lineHash, number);
      ASSERT_EQ(got.line, want.line) << "line " << number;
      ASSERT_EQ(got.identical, want.identical) << "line " << number;
    }
  }
}

// The index of referenced keys answers as a set does, key 0 and keys
// that share their low bits included, through every growth of its table.
TEST(KeyIndex, AnswersAsASetDoes) {
  std::mt19937_64 random(5);
  check::KeyIndex index;
  std::set<std::uint64_t> held;
  for (int i = 0; i < 30000; ++i) {
    const std::uint64_t key = i % 7 == 0 ? (random() % 64) << 40 : random();
    if (i % 3 != 0) {
      index.add(key);
      held.insert(key);
    }
    ASSERT_EQ(index.contains(key), held.contains(key)) << i;
    const std::uint64_t other = random() % 4 == 0 ? 0 : random();
    ASSERT_EQ(index.contains(other), held.contains(other)) << i;
  }
  for (const std::uint64_t key : held) ASSERT_TRUE(index.contains(key));
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyLineRunAnswers,
    ::testing::Values(RunCase{"InOrder", 300, 6, 0, true},
                      RunCase{"OneLineOutOfOrder", 300, 6, 1, true},
                      RunCase{"ManyLinesOutOfOrder", 300, 6, 40, true},
                      RunCase{"GroupsLargerThanKept", 20, 300, 0, true},
                      RunCase{"TypeNotSortedByItsKey", 300, 6, 0, false},
                      RunCase{"NumbersApartOutOfOrder", 300, 6, 40, true, true},
                      RunCase{"NumbersApartLargeGroups", 20, 300, 0, true,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor
