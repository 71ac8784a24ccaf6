#include "records/layout/key_columns.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "records/layout/document_key.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/order_key.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/record_key.hpp"
#include "records/text_hash.hpp"

namespace calvetor::layout {
namespace {

constexpr std::array kSideBySide = {&kType, &k50::cnpj, &k50::ie};
constexpr std::array kWithGaps = {&k54::cnpj, &k54::series, &k54::number,
                                  &k54::itemNumber};
constexpr std::array kBackwards = {&k50::situation, &kType, &k50::issueDate};

// A line of full width of every kind of byte, different at every column.
std::string AnyLine(std::mt19937& random) {
  std::string line(kRecordWidth, ' ');
  for (char& byte : line) byte = static_cast<char>(random() % 256);
  return line;
}

template <const auto& kFields>
void ExpectTheColumnsOfAppendKey(std::mt19937& random) {
  for (int round = 0; round < 100; ++round) {
    const std::string line = AnyLine(random);
    std::string expected = "x";
    AppendKey(expected, line, kFields);
    std::string key = "x";
    KeyColumns<kFields>::append(key, line.data());
    ASSERT_EQ(key, expected);
  }
}

TEST(KeyColumns, NeighbouringFieldsAreOneRun) {
  EXPECT_EQ(KeyColumns<kSideBySide>::kRuns.size(), 1u);
  EXPECT_EQ(KeyColumns<kSideBySide>::kWidth, 30u);
  // Series and number stand side by side; the CNPJ and the item apart.
  EXPECT_EQ(KeyColumns<kWithGaps>::kRuns.size(), 3u);
  EXPECT_EQ(KeyColumns<kWithGaps>::kRuns[1].start, 18);
  EXPECT_EQ(KeyColumns<kWithGaps>::kRuns[1].width, 9);
  EXPECT_EQ(KeyColumns<kBackwards>::kRuns.size(), 3u);
}

TEST(KeyColumns, CopyTheColumnsAppendKeyJoins) {
  std::mt19937 random(7);
  ExpectTheColumnsOfAppendKey<kSideBySide>(random);
  ExpectTheColumnsOfAppendKey<kWithGaps>(random);
  ExpectTheColumnsOfAppendKey<kBackwards>(random);
}

// The hash of a whole line's key is the hash of its fields side by side,
// the same whatever way it is worked out.
TEST(KeyColumns, DocumentKeysHashTheirFieldsSideBySide) {
  std::mt19937 random(11);
  for (const std::string_view start :
       {"50", "51", "53", "54", "60M", "60A", "61 ", "70", "75"}) {
    for (int round = 0; round < 50; ++round) {
      std::string line = AnyLine(random);
      line.replace(0, start.size(), start);
      const DocumentKey* key = DocumentKeyOf(line);
      ASSERT_NE(key, nullptr) << start;
      std::string fields;
      AppendKey(fields, line, key->fields);
      EXPECT_EQ(DocumentKeyHash(line, *key), TextHash(fields)) << start;
    }
  }
}

// Lines of full width take the compiled columns; shorter ones the fields
// one by one: both give the same key for the columns they share.
TEST(KeyColumns, OrderKeysOfWholeAndShortLinesAgree) {
  std::mt19937 random(13);
  for (const std::string_view start :
       {"50", "51", "53", "54", "55", "56", "60M", "60A", "60R", "61 ", "61R",
        "75"}) {
    for (int round = 0; round < 50; ++round) {
      std::string line = AnyLine(random);
      line.replace(0, start.size(), start);
      std::string whole;
      const std::string_view words = OrderKey(line, whole);
      ASSERT_FALSE(words.empty()) << start;
      // The last column belongs to no order: a line without it gives
      // its key field by field.
      std::string shorter;
      EXPECT_EQ(
          OrderKey(std::string_view(line).substr(0, kRecordWidth - 1), shorter),
          words);
      EXPECT_EQ(shorter, whole) << start;
    }
  }
  std::string key = "x";
  EXPECT_EQ(OrderKey("60", key),
            "data, equipamento e subtipo M, A, D, I; "
            "60R por último");
}

}  // namespace
}  // namespace calvetor::layout
