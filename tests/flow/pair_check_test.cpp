// What the window does about the pair before a merge, and what it says of
// the file after: two files of different records 10 are merged only when
// the user says so; a secondary without any record is refused; each success
// ends with the check of the file written.
#include <gtest/gtest.h>

#include "flow/window_texts.hpp"
#include "flow_harness.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

constexpr const char* kVerified = "Verificação: nenhum erro\n";

std::vector<std::string> SecondaryOfAnotherCompany() {
  std::vector<std::string> lines = SecondaryLines();
  lines[0].replace(2, 14, "11222333000181");
  return lines;
}

class PairCheck : public ::testing::TestWithParam<bool> {};

TEST_P(PairCheck, DifferentRecords10AreMergedOnlyWhenTheUserSaysSo) {
  const bool answerYes = GetParam();
  FlowHarness harness;
  WriteLines(harness.secondary, SecondaryOfAnotherCompany());
  harness.view.answerYes = answerYes;
  harness.mergeIntoAgrupado();

  ASSERT_EQ(harness.view.questions.size(), 1u);
  const std::string question = harness.view.questions[0];
  EXPECT_EQ(question.rfind("Os arquivos ORIGEM e SECUNDÁRIO não são da mesma "
                           "empresa ou do mesmo período: CNPJ ",
                           0),
            0u)
      << question;
  EXPECT_NE(question.find("11222333000181 no SECUNDÁRIO"), std::string::npos)
      << question;
  EXPECT_TRUE(question.ends_with("Agrupar mesmo assim?")) << question;

  const bool written = std::filesystem::exists(harness.dir / "Agrupado.txt");
  EXPECT_EQ(written, answerYes);
  if (answerYes) {
    EXPECT_EQ(harness.view.messages.back().text, kMergeSucceededMessage);
  } else {
    EXPECT_TRUE(harness.view.messages.empty());
    EXPECT_EQ(harness.view.row(),
              "arrow, Executar on, Novo on, Fechar on, Excluir hidden, "
              "inputs on");
    EXPECT_EQ(harness.view.focus, Control::CmdProcurar2);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, PairCheck, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "Sim" : "Nao");
                         });

// A secondary that is a copy of the origin merges, its documents (two 50
// lines and a 51) written once, and the message says so.
TEST(PairCheckCopy, IsMergedAndItsDocumentsTold) {
  FlowHarness harness;
  WriteLines(harness.secondary, OriginLines());
  harness.mergeIntoAgrupado();

  EXPECT_TRUE(harness.view.questions.empty());
  ASSERT_FALSE(harness.view.messages.empty());
  EXPECT_EQ(harness.view.messages.back().text,
            std::string(kMergeSucceededMessage) +
                "\n\n3 linhas do arquivo SECUNDÁRIO eram iguais a linhas do "
                "ORIGEM e foram gravadas uma vez (registro 50: 2, registro "
                "51: 1).");
}

TEST(PairCheckNoQuestion, RecordsOfOneCompanyAndPeriodAskNothing) {
  FlowHarness harness;
  harness.mergeIntoAgrupado();
  EXPECT_TRUE(harness.view.questions.empty());
  EXPECT_EQ(harness.view.messages.back().text, kMergeSucceededMessage);
}

TEST(PairCheckSecondary, ASecondaryWithoutRecordsIsRefusedAndNothingWritten) {
  FlowHarness harness;
  WriteBytes(harness.secondary, std::string("\xFF\xFE"
                                            "1\0000\0",
                                            6));
  harness.mergeIntoAgrupado();

  ASSERT_EQ(harness.view.messages.size(), 1u);
  const std::string message = harness.view.messages[0].text;
  EXPECT_NE(message.find("SECUNDÁRIO"), std::string::npos) << message;
  EXPECT_NE(message.find("Loja2.txt"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(harness.dir / "Agrupado.txt"));
}

TEST(PairCheckAfter, EachSuccessEndsWithTheCheckOfTheFileWritten) {
  std::vector<std::pair<std::filesystem::path, FileRole>> checked;
  jobs::JobSteps engine = jobs::RealSteps();
  engine.verification = [&](const std::filesystem::path& file, FileRole role,
                            const RunControl&, check::FindingSink*) {
    checked.emplace_back(file, role);
    return std::optional(check::Verification{});
  };
  FlowHarness harness(engine);
  harness.mergeIntoAgrupado();
  EXPECT_EQ(harness.view.messages.back().text,
            std::string(kMergeSucceededMessage) + "\n\n" + kVerified);

  harness.flow.removeRecord51();
  harness.finishRuns();
  EXPECT_EQ(harness.view.messages.back().text,
            std::string(kRecord51RemovedMessage) + "\n\n" + kVerified);

  ASSERT_EQ(checked.size(), 2u);
  EXPECT_EQ(checked[0].first, harness.dir / "Agrupado.txt");
  EXPECT_EQ(checked[0].second, FileRole::Destination);
  EXPECT_EQ(checked[1].first, harness.dir / "Agrupado Sem Registro 51.txt");
  EXPECT_EQ(checked[1].second, FileRole::Record51Copy);
}

TEST(PairCheckAfter, TheRealCheckNamesWhatIsWrongInTheMergedFile) {
  FlowHarness harness(jobs::RealSteps());
  harness.mergeIntoAgrupado();
  const std::string message = harness.view.messages.back().text;
  // Written, but with errors: the warning icon and no word of success.
  const std::string start =
      std::string(kMergeRejectedMessage) + "\n\nVerificação: ";
  EXPECT_EQ(message.rfind(start, 0), 0u) << message;
  EXPECT_EQ(harness.view.messages.back().style, MessageStyle::Warning);
  // These small files are not a valid month: the paragraph counts and names.
  EXPECT_NE(message.find(" erro"), std::string::npos) << message;
  EXPECT_NE(message.find("linha "), std::string::npos) << message;
}

}  // namespace
}  // namespace calvetor
