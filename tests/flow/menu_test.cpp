// The menu bar's entries: the one table both windows build their menus
// from, which entries take clicks in each state, and what each does.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "check/valid_records.hpp"
#include "expected_rows.hpp"
#include "flow/about_text.hpp"
#include "flow/manual_places.hpp"
#include "flow/menu_entries.hpp"
#include "flow/report_texts.hpp"
#include "flow_harness.hpp"
#include "support/record_lines.hpp"

namespace calvetor::testing {
namespace {

// The text menuRow() must give when the whole menu bar takes clicks: the captions in table order,
// without their "&" marks and without the separator. It is compared as one string, so a reworded,
// moved or added entry fails wherever this constant is used.
const std::string kEveryEntry =
    "Verificar arquivo…, Corrigir arquivo…, Agrupar pastas…, Sair, "
    "Manual do Calvetor, Sobre o Calvetor";
// "&Fechar" is off, and "Sair" with it.
const std::string kAllButSair =
    "Verificar arquivo…, Corrigir arquivo…, Agrupar pastas…, "
    "Manual do Calvetor, Sobre o Calvetor";

// An ofstream creates the file but not its folders, so without the first call a nested path such
// as docs/manual/manual.html in a new temporary folder would not be written, and nothing would say
// so here. The unnamed stream closes at the end of its statement, so the file is complete when the
// function returns.
void WriteFile(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "<html></html>";
}

// Entries are checked by position, so each size is asserted first: a shorter table ends the test
// there instead of indexing past its end.
TEST(Menu, TableHoldsTheEntriesInTheirMenus) {
  ASSERT_EQ(kMenuBar.size(), 2u);
  EXPECT_EQ(kMenuBar[0].caption, "&Arquivo");
  EXPECT_EQ(kMenuBar[1].caption, "A&juda");
  const auto& file = kMenuBar[0].entries;
  // The separator takes a place of its own: four commands and the line at index 3 make five.
  ASSERT_EQ(file.size(), 5u);
  EXPECT_EQ(file[0].caption, "&Verificar arquivo…");
  EXPECT_EQ(file[0].command, MenuCommand::CheckFile);
  EXPECT_EQ(MenuKeyText(file[0].key), "Ctrl+K");
  EXPECT_EQ(file[1].caption, "&Corrigir arquivo…");
  EXPECT_EQ(file[1].key, MenuKey::None);
  EXPECT_EQ(file[2].caption, "A&grupar pastas…");
  EXPECT_EQ(file[2].command, MenuCommand::MergeMonth);
  EXPECT_TRUE(file[3].separator());
  EXPECT_EQ(file[4].caption, "&Sair");
  EXPECT_EQ(file[4].command, MenuCommand::Quit);
  const auto& help = kMenuBar[1].entries;
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].caption, "&Manual do Calvetor");
  EXPECT_EQ(MenuKeyText(help[0].key), "F1");
  EXPECT_EQ(help[1].caption, "&Sobre o Calvetor");
}

// Within a menu, each entry has a letter of its own.
TEST(Menu, LettersDifferWithinAMenuAndAcrossTheBar) {
  // Gives the character after "&" in lower case: "A&juda" gives j and "&Arquivo" gives a. For a
  // caption with no mark, npos + 1 wraps to 0, so the first character is taken and the failed
  // expectation is reported without an exception.
  auto letterOf = [](std::string_view caption) {
    const auto mark = caption.find('&');
    EXPECT_NE(mark, std::string_view::npos) << caption;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    return std::tolower(static_cast<unsigned char>(caption.at(mark + 1)));
  };
  // insert().second is false when the letter is already in the set, which is how a duplicate
  // shows. The bar has one set and each menu a new one, because a letter may return in another
  // menu: "&Sair" and "&Sobre o Calvetor" both use s.
  std::set<int> bar;
  for (const MenuOfBar& menu : kMenuBar) {
    EXPECT_TRUE(bar.insert(letterOf(menu.caption)).second) << menu.caption;
    std::set<int> letters;
    for (const MenuEntry& entry : menu.entries) {
      // A separator has no letter and would fail the check for the mark.
      if (entry.separator()) continue;
      EXPECT_TRUE(letters.insert(letterOf(entry.caption)).second)
          << entry.caption;
    }
  }
}

TEST(Menu, EveryEntryTakesClicksOnOpening) {
  FlowHarness harness;
  EXPECT_EQ(harness.view.menuRow(), kEveryEntry);
}

// execute() only queues the merge; it waits in the harness's runner until finishRuns(), which lets
// the test look at the window in between.
TEST(Menu, NoEntryTakesClicksWhileAMergeWorks) {
  FlowHarness harness;
  harness.pickBoth();
  harness.type("Agrupado");
  harness.flow.execute();
  EXPECT_EQ(harness.view.row(), kMerging);
  EXPECT_EQ(harness.view.menuRow(), "");
  // The command goes straight to the flow, past the greyed menu, so this proves that the flow
  // itself drops it and the menu's look is not the only guard.
  harness.flow.choose(MenuCommand::About);
  EXPECT_TRUE(harness.view.messages.empty());
  harness.finishRuns();
  EXPECT_EQ(harness.view.row(), kMerged);
  EXPECT_EQ(harness.view.menuRow(), kEveryEntry);
}

// The same command is given twice, during the merge and after it. The first must be dropped for
// good, not kept for later: only one window has been opened at the end.
TEST(Menu, AgruparPastasOpensItsWindowBetweenRuns) {
  FlowHarness harness;
  harness.pickBoth();
  harness.type("Agrupado");
  harness.flow.execute();
  harness.flow.choose(MenuCommand::MergeMonth);
  EXPECT_TRUE(harness.view.monthWindows.empty());
  harness.finishRuns();
  // The merge left its own message. It is cleared so that the later check for no messages speaks
  // of the menu command alone.
  harness.view.messages.clear();
  harness.flow.choose(MenuCommand::MergeMonth);
  ASSERT_EQ(harness.view.monthWindows.size(), 1u);
  EXPECT_TRUE(harness.view.messages.empty());
  // Its reports' "Corrigir" runs in the main window.
  FileReport report;
  // What the month window was given is a function from a report to the actions its window offers.
  // It is called here with an empty report to see that a repair action is among them.
  EXPECT_TRUE(harness.view.monthWindows[0](report).repair);
}

// Nothing is picked or typed, so the click ends at its first check. The view notes the menu's
// state at the moment the message is shown, since by the time execute() returns the entries are on
// again.
TEST(Menu, NoEntryTakesClicksWhileTheClickIsChecked) {
  FlowHarness harness;
  // A missing input's message comes while the click is checked.
  harness.flow.execute();
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].rowWhileShown, kChecking);
  EXPECT_EQ(harness.view.messages[0].menuWhileShown, "");
  EXPECT_EQ(harness.view.menuRow(), kEveryEntry);
}

// A refused name leaves the window in a state where "&Fechar" is off, and the menu's way out has
// to agree with that button while the other entries stay on.
TEST(Menu, SairFollowsFecharWhenANameIsRefused) {
  FlowHarness harness;
  harness.pickBoth();
  harness.type("Loja2");  // taken
  harness.flow.execute();
  EXPECT_EQ(harness.view.row(), kRefused);
  EXPECT_EQ(harness.view.menuRow(), kAllButSair);
}

TEST(Menu, NoEntryTakesClicksWhileAFileIsChecked) {
  FlowHarness harness;
  harness.flow.checkDroppedFile(harness.origin);
  EXPECT_EQ(harness.view.menuRow(), "");
  harness.finishRuns();
  EXPECT_EQ(harness.view.menuRow(), kEveryEntry);
}

// The answer for the file dialog is laid down before the command, because the dialog is asked for
// and answered inside choose().
TEST(Menu, VerificarArquivoIsCtrlKsDialog) {
  FlowHarness harness;
  harness.view.pickAnswers = {harness.origin};
  harness.flow.choose(MenuCommand::CheckFile);
  ASSERT_EQ(harness.view.pickRequests.size(), 1u);
  EXPECT_EQ(harness.view.pickRequests[0].title, kCheckFileTitle);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  EXPECT_EQ(harness.view.reports[0].report->path, harness.origin);
}

// Uses the real steps, since the test looks for the repaired copy on disk. The first choice finds
// no answer prepared and counts as a cancelled dialog: it queues no job, yet its request is
// recorded, so the second dialog is request 1.
TEST(Menu, CorrigirArquivoWritesTheCopyOfTheFilePicked) {
  FlowHarness harness(jobs::RealSteps());
  const std::filesystem::path file = harness.dir / "Loja3.txt";
  WriteLines(file, ValidBody());
  harness.flow.choose(MenuCommand::RepairFile);  // cancelled
  EXPECT_TRUE(harness.runner->jobs.empty());
  harness.view.pickAnswers = {file};
  harness.flow.choose(MenuCommand::RepairFile);
  ASSERT_EQ(harness.view.pickRequests.size(), 2u);
  EXPECT_EQ(harness.view.pickRequests[1].title, kRepairFileTitle);
  EXPECT_EQ(harness.view.menuRow(), "");
  harness.finishRuns();
  EXPECT_TRUE(std::filesystem::exists(harness.dir / "Loja3 Corrigido.txt"));
  ASSERT_EQ(harness.view.messages.size(), 1u);
  // rfind with position 0 can match only at the start of the text, so a result of 0 means that the
  // message begins with these words.
  EXPECT_EQ(harness.view.messages[0].text.rfind(
                "Cópia corrigida gravada em " +
                    PathText(harness.dir / "Loja3 Corrigido.txt"),
                0),
            0u);
  EXPECT_NE(harness.view.messages[0].text.find("nenhum erro"),
            std::string::npos);
  EXPECT_EQ(harness.view.menuRow(), kEveryEntry);
  // The dialog opens again on the file repaired last.
  harness.flow.choose(MenuCommand::CheckFile);
  EXPECT_EQ(harness.view.pickRequests.back().nearby, file);
}

TEST(Menu, CorrigirArquivoOpensTheCopysReportWhenProblemsRemain) {
  FlowHarness harness(jobs::RealSteps());
  std::vector<std::string> lines = ValidBody();
  // Day 45 of March is no date, and the repair leaves it in the copy. Eight characters replace
  // eight, so the record keeps its length and the date is what is wrong with it.
  lines[IndexOf(lines, "50")].replace(30, 8, "20240345");  // stays
  const std::filesystem::path file = harness.dir / "Loja3.txt";
  WriteLines(file, lines);
  harness.view.pickAnswers = {file};
  harness.flow.choose(MenuCommand::RepairFile);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  // The report shown is about the copy, not the file picked; the picked file is kept in
  // repairedFrom.
  EXPECT_EQ(harness.view.reports[0].report->path,
            harness.dir / "Loja3 Corrigido.txt");
  EXPECT_EQ(harness.view.reports[0].report->repairedFrom, file);
}

// The same program folder is asked about twice, and the only change between is CMakeCache.txt two
// levels above it, at the root of the build. That file alone puts the build's manual first. No
// manual is written here, so the list names places to look in, whether or not they hold one.
TEST(Menu, ManualOfABuildFolderComesBeforeTheInstalledOne) {
  TempDir build;
  const std::filesystem::path program = build / "src" / "app";
  EXPECT_EQ(ManualPlaces(ManualHome::SystemDocs, program),
            std::vector<std::filesystem::path>{
                "/usr/share/doc/calvetor/manual.html"});
  WriteFile(build / "CMakeCache.txt");
  EXPECT_EQ(ManualPlaces(ManualHome::SystemDocs, program),
            (std::vector<std::filesystem::path>{
                build / "docs" / "manual" / "manual.html",
                "/usr/share/doc/calvetor/manual.html"}));
}

// The home is passed in as an argument, so this rule is tested on every platform and not just on
// the one it serves.
TEST(Menu, ManualOnWindowsIsBesideTheProgram) {
  EXPECT_EQ(ManualPlaces(ManualHome::BesideProgram, "/programas/Calvetor"),
            std::vector<std::filesystem::path>{
                std::filesystem::path("/programas/Calvetor") / "manual.html"});
}

TEST(Menu, ManualOpensTheFirstPlaceThatHoldsIt) {
  FlowHarness harness;
  harness.view.programPlace = harness.dir / "src" / "app";
  WriteFile(harness.dir / "CMakeCache.txt");
  const std::filesystem::path manual =
      harness.dir / "docs" / "manual" / "manual.html";
  WriteFile(manual);
  harness.flow.choose(MenuCommand::Manual);
  EXPECT_EQ(harness.view.browsed,
            std::vector<std::filesystem::path>{
                kManualHome == ManualHome::SystemDocs
                    ? manual
                    : harness.view.programPlace / "manual.html"});
  EXPECT_TRUE(harness.view.messages.empty());
}

// The message is first checked with places given by hand, so its wording is tested even on a
// machine where the rest of the test must be skipped.
TEST(Menu, MissingManualIsSaid) {
  const std::vector<std::filesystem::path> places = {
      "/opt/a/manual.html", "/usr/share/doc/calvetor/manual.html"};
  EXPECT_EQ(ManualMissingMessage(places),
            "O manual do Calvetor não foi encontrado em /opt/a/manual.html "
            "nem em /usr/share/doc/calvetor/manual.html.");

  FlowHarness harness;
  harness.view.programPlace = harness.dir.path();
  // Worked out from the same home and program folder as the flow uses, so the expected message
  // follows the platform.
  const auto expected = ManualPlaces(kManualHome, harness.dir.path());
  // An installed manual lies outside the temporary folder and would be found and opened, so there
  // would be no missing one to tell of.
  if (FindManual(expected))
    GTEST_SKIP() << "the manual is installed on this machine";
  harness.flow.choose(MenuCommand::Manual);
  EXPECT_TRUE(harness.view.browsed.empty());
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_EQ(harness.view.messages[0].text, ManualMissingMessage(expected));
  EXPECT_EQ(harness.view.messages[0].style, MessageStyle::Information);
}

TEST(Menu, ManualTheSystemCannotOpenIsSaid) {
  FlowHarness harness;
  harness.view.programPlace = harness.dir / "src" / "app";
  WriteFile(harness.dir / "CMakeCache.txt");
  const std::filesystem::path manual =
      harness.dir / "docs" / "manual" / "manual.html";
  // The manual is written both in the build's docs and beside the program, so one is found
  // whichever home this platform uses. Without it the flow would say that the manual is missing,
  // and the failed opening would not be reached.
  WriteFile(manual);
  WriteFile(harness.view.programPlace / "manual.html");
  harness.view.browserOpens = false;
  harness.flow.choose(MenuCommand::Manual);
  ASSERT_EQ(harness.view.messages.size(), 1u);
  EXPECT_NE(harness.view.messages[0].text.find("não pôde ser aberto"),
            std::string::npos);
}

TEST(Menu, SobreSaysNameVersionPurposeLicenceAndManual) {
  FlowHarness harness;
  harness.view.programPlace = harness.dir / "src" / "app";
  WriteFile(harness.dir / "CMakeCache.txt");
  const std::filesystem::path manual =
      harness.dir / "docs" / "manual" / "manual.html";
  WriteFile(manual);
  WriteFile(harness.view.programPlace / "manual.html");
  harness.flow.choose(MenuCommand::About);
  ASSERT_EQ(harness.view.messages.size(), 1u);
  const std::string& text = harness.view.messages[0].text;
  EXPECT_EQ(harness.view.messages[0].style, MessageStyle::Information);
  // The newline belongs to the prefix, so nothing may follow the version on the first line.
  EXPECT_EQ(text.rfind("Calvetor " + std::string(ProgramVersion()) + "\n", 0),
            0u);
  // An empty version would still pass the prefix test above, which is built from the same
  // function.
  EXPECT_FALSE(ProgramVersion().empty());
  EXPECT_NE(text.find("Agrupa os arquivos SINTEGRA de dois sistemas de uma "
                      "empresa em um arquivo correto para a entrega ao fisco, "
                      "verifica e corrige arquivos."),
            std::string::npos);
  EXPECT_NE(text.find("Licença proprietária"), std::string::npos);
  // Looked up with the functions the program has for it, because the place depends on the
  // platform.
  const auto found =
      FindManual(ManualPlaces(kManualHome, harness.view.programPlace));
  ASSERT_TRUE(found);
  EXPECT_NE(text.find(PathText(*found)), std::string::npos);
  // The About box names the manual's path but must not open it.
  EXPECT_TRUE(harness.view.browsed.empty());
}

// The text is built directly with no manual found, so the case is tested even where one is
// installed.
TEST(Menu, SobreSaysWhereTheManualWasLookedForWhenMissing) {
  const std::vector<std::filesystem::path> places = {"/opt/a/manual.html"};
  EXPECT_NE(AboutText(std::nullopt, places).find(ManualMissingMessage(places)),
            std::string::npos);
}

}  // namespace
}  // namespace calvetor::testing
