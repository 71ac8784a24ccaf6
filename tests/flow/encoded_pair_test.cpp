// What the window says of a pair whose secondary is empty or saved in
// UTF-8: the same flow serves both windows.
#include <gtest/gtest.h>

#include "flow/window_texts.hpp"
#include "flow_harness.hpp"
#include "support/encoded_text.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// The refusal comes without a question first, so the user has no way to accept an empty secondary.
TEST(EncodedPair, AnEmptySecondaryIsRefusedAndNothingWritten) {
  FlowHarness harness;
  WriteBytes(harness.secondary, "");
  harness.mergeIntoAgrupado();

  EXPECT_TRUE(harness.view.questions.empty());
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].text, "Erro no arquivo SECUNDÁRIO \"" +
                                               PathText(harness.secondary) +
                                               "\": o arquivo está vazio.");
  EXPECT_FALSE(std::filesystem::exists(harness.dir / "Agrupado.txt"));
}

class MarkedSecondary : public ::testing::TestWithParam<bool> {};

// Both oddities, the encoding and the other CNPJ, must arrive in a single question, and the answer
// alone decides whether the file is written.
TEST_P(MarkedSecondary, OfAnotherCompanyIsAskedAboutNamingItsEncoding) {
  const bool answerYes = GetParam();
  FlowHarness harness;
  std::vector<std::string> lines = SecondaryLines();
  // Swaps the 14 digits that start at index 2 for another 14, so the line keeps its length and
  // later fields their positions.
  lines[0].replace(2, 14, "11222333000181");
  WriteLines(harness.secondary, lines);
  // The mark goes in front of the bytes already on disk. The file is read in full before
  // WriteBytes is called, so rewriting the same path loses nothing.
  WriteBytes(harness.secondary,
             std::string(kUtf8MarkBytes) + ReadBytes(harness.secondary));
  // Set before the merge, because the question is asked while it runs.
  harness.view.answerYes = answerYes;
  harness.mergeIntoAgrupado();

  ASSERT_EQ(harness.view.questions.size(), 1u);
  const std::string question = harness.view.questions[0];
  EXPECT_NE(question.find("mesmo período: o arquivo SECUNDÁRIO está em "
                          "UTF-8, com a marca BOM no início; CNPJ "),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("11222333000181 no SECUNDÁRIO"), std::string::npos)
      << question;
  EXPECT_EQ(std::filesystem::exists(harness.dir / "Agrupado.txt"), answerYes);
}

INSTANTIATE_TEST_SUITE_P(Answers, MarkedSecondary, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "Sim" : "Nao");
                         });

}  // namespace
}  // namespace calvetor
