// calvetor-cli: merges two record files, writes a merged file's copy
// without its type-51 records, checks files, or writes a repaired copy of
// one, from the command line.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <optional>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/argument_path.hpp"
#include "cli/check_command.hpp"
#include "cli/rule_list.hpp"
#include "cli/excludable_types.hpp"
#include "cli/fix_command.hpp"
#include "cli/month_command.hpp"
#include "cli/portuguese_formatter.hpp"
#include "cli/program_arguments.hpp"
#include "cli/progress_line.hpp"
#include "cli/repair_text.hpp"
#include "cli/run_follower.hpp"
#include "cli/summary.hpp"
#include "cli/terminal.hpp"
#include "cli/usage_errors.hpp"
#include "jobs/jobs.hpp"
#include "records/interrupt_cleanup.hpp"
#include "records/native_file.hpp"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
// Kept apart from kFailure, so a script can tell a command line that was not accepted from a run
// that failed.
constexpr int kUsage = 2;
// What shells give a program stopped by Ctrl+C; the file written stays.
constexpr int kCheckInterrupted = 130;

using calvetor::cli::ArgumentPath;

int ReportFailure(const calvetor::Failure& failure) {
  std::cerr << calvetor::DescribeFailure(failure) << "\n";
  return kFailure;
}

// The check's paragraph, and the status it leaves the program with.
int ReportVerification(
    const std::optional<calvetor::check::Verification>& verification) {
  // Errors found by the check do not change the status: a merged file with errors still gives 0,
  // unlike RunFix, which gives 1 for them. A job that made no check also counts as a success here.
  if (!verification) return kSuccess;
  std::cout << calvetor::check::VerificationText(*verification);
  return verification->cancelled ? kCheckInterrupted : kSuccess;
}

// Shared by the option's declaration and the refusal that recommends it, so the two cannot come to
// differ.
constexpr const char* kAllowDifferentHeader = "--allow-different-header";

// The window asks "Agrupar mesmo assim?"; here the refusal says how.
int ReportMergeFailure(const calvetor::Failure& failure) {
  // The option lifts the refusal of differing companies alone, so any other failure is told
  // without the advice to repeat the command.
  if (failure.kind != calvetor::FailureKind::DifferentCompany) {
    return ReportFailure(failure);
  }
  std::cerr << calvetor::DescribeFailure(failure)
            << " Para agrupar mesmo assim, repita o comando com "
            << kAllowDifferentHeader << ".\n";
  return kFailure;
}

// Merges one pair of files: runs the job, then prints the summary, the check's paragraph and the
// hint, in that order. A failed merge prints none of them and returns 1.
int Merge(const std::string& origin, const std::string& secondary,
          const std::string& destination, calvetor::ExcludedType excluded,
          bool quiet, bool allowDifferentHeader) {
  // Declared before the request, which takes its control from it, and still alive when the job
  // returns.
  calvetor::cli::RunFollower follower(calvetor::jobs::JobKind::Merge);
  const calvetor::jobs::MergeJobRequest request{
      {ArgumentPath(origin), ArgumentPath(secondary), ArgumentPath(destination),
       excluded, follower.control(quiet)},
      allowDifferentHeader};
  const calvetor::jobs::MergeJobOutcome outcome =
      calvetor::jobs::RunMergeJob(request);
  follower.finish();
  if (!outcome.succeeded()) return ReportMergeFailure(*outcome.merge.failure);
  std::cout << calvetor::cli::MergeSummary(request.merge, outcome.merge);
  const int status = ReportVerification(outcome.verification);
  // A check that was cancelled gets no hint, since it did not go through to its end.
  if (outcome.verification && !outcome.verification->cancelled) {
    std::cout << calvetor::cli::MendableErrorsHint(
        *outcome.verification, request.merge.destinationPath);
  }
  return status;
}

// Has the same course as Merge, but takes just the merged file: the name of the copy is not an
// argument. A failure here has no option that lifts it, so it goes straight to ReportFailure.
int Remove51(const std::string& merged, bool quiet) {
  calvetor::cli::RunFollower follower(calvetor::jobs::JobKind::Record51Removal);
  const calvetor::jobs::RemovalJobOutcome outcome =
      calvetor::jobs::RunRemovalJob(ArgumentPath(merged),
                                    follower.control(quiet));
  follower.finish();
  if (!outcome.succeeded()) return ReportFailure(*outcome.removal.failure);
  std::cout << calvetor::cli::RemovalSummary(outcome.removal);
  return ReportVerification(outcome.verification);
}

}  // namespace

int main(int argc, char** argv) {
  // The process-wide settings come before parsing, so they hold for whichever command is chosen.
  calvetor::KeepRunningPastFileSizeLimit();
  calvetor::EndCleanlyOnInterrupt();
  calvetor::SayOnInterrupt(
      "Processamento cancelado. Nenhum arquivo foi gravado.\n");
  calvetor::cli::PrepareConsole();
  // Named here, so that the usage reads "calvetor-cli" however it was run.
  CLI::App app{"Calvetor: agrupa dois arquivos SINTEGRA em um só.",
               "calvetor-cli"};
  // Must precede add_subcommand: CLI11 subcommands copy settings such as the formatter from their
  // parent at the moment they are created, and later changes to the parent do not reach them.
  calvetor::cli::UsePortuguese(app);
  app.set_version_flag("--version",
                       std::string("calvetor-cli ") + CALVETOR_VERSION,
                       "Mostra a versão e sai");
  // Exactly one subcommand is accepted. The dispatch at the end of main depends on this when it
  // takes remove-51 for granted after ruling out the other three.
  app.require_subcommand(1);
  // "/dados/loja1.txt" is a path on Windows too, not an option; the
  // subcommands take this from the program.
  app.allow_windows_style_options(false);

  // CLI11 writes into these variables through references while it parses, so they live in main
  // until the command has run.
  std::string origin, secondary, destination, merged;
  // Starts as the text of the default choice, not empty, because the code after the parse turns it
  // back into a type even when --exclude was not given.
  std::string excluded(
      calvetor::ExcludedTypeText(calvetor::ExcludedType{}));  // "NENHUM"
  // Bound to both merge and remove-51; as one subcommand runs at a time, the two flags cannot
  // disturb each other.
  bool quiet = false;
  bool allowDifferentHeader = false;
  constexpr const char* kQuietHelp = "Não mostra o progresso";
  // Filled in two steps: the parser writes removeRecord51 and format directly, and the folder
  // branch after the parse copies in the rest.
  calvetor::cli::MonthArguments month;
  CLI::App* merge = app.add_subcommand(
      "merge",
      "Agrupa ORIGEM e SECUNDÁRIO em DESTINO (um arquivo novo); com três "
      "pastas, agrupa os arquivos de cada empresa e período das pastas "
      "ORIGEM e SECUNDÁRIO em DESTINO, com o nome do arquivo origem.");
  merge
      ->add_option("ORIGEM", origin,
                   "arquivo que dá os registros da empresa (10 e 11), ou a "
                   "pasta desses arquivos")
      ->required();
  merge
      ->add_option("SECUNDÁRIO", secondary,
                   "arquivo cujos registros se juntam aos da ORIGEM, ou a "
                   "pasta desses arquivos")
      ->required();
  merge
      ->add_option("DESTINO", destination,
                   "arquivo agrupado, que não pode existir, ou a pasta dos "
                   "agrupados")
      ->required();
  // capture_default_str records what `excluded` holds at this call, so the variable must already
  // have its default for the help to show it.
  merge
      ->add_option("--exclude", excluded,
                   "tipo de registro do SECUNDÁRIO a deixar de fora: " +
                       calvetor::cli::ExcludableTypesList())
      ->type_name("TIPO")
      ->check(calvetor::cli::ExcludableTypeCheck())
      ->capture_default_str();
  merge->add_flag("--quiet", quiet, kQuietHelp);
  merge->add_flag(kAllowDifferentHeader, allowDifferentHeader,
                  "Agrupa mesmo quando os registros 10 diferem em CNPJ, "
                  "inscrição estadual ou período");
  // This pointer and the next are kept to ask whether the option was given, which its value cannot
  // tell: "--format texto" equals the default, yet its count is 1 and it is refused when the
  // arguments are files.
  const CLI::Option* remove51Option =
      merge->add_flag("--remove-51", month.removeRecord51,
                      "Com pastas: grava também a cópia de cada agrupado sem "
                      "os registros 51");
  const CLI::Option* formatOption =
      merge
          ->add_option("--format", month.format,
                       "Com pastas: o relatório em texto, para pessoas, ou "
                       "json")
          ->type_name("FORMATO")
          ->check(calvetor::cli::FormatCheck())
          ->capture_default_str();

  CLI::App* remove51 = app.add_subcommand(
      "remove-51",
      "Grava ao lado de AGRUPADO uma cópia sem os registros 51, "
      "\"<nome> Sem Registro 51.txt\".");
  remove51->add_option("AGRUPADO", merged, "arquivo agrupado")->required();
  remove51->add_flag("--quiet", quiet, kQuietHelp);

  // Declared outside the try block because the handler for the rule list reads its format too.
  calvetor::cli::CheckArguments check;
  CLI::App* checkCommand = calvetor::cli::AddCheckCommand(app, check);

  calvetor::cli::FixArguments fix;
  CLI::App* fixCommand = calvetor::cli::AddFixCommand(app, fix);

  std::vector<std::string> arguments =
      calvetor::cli::ProgramArguments(argc, argv);
  // CLI11 takes the list from its end.
  std::reverse(arguments.begin(), arguments.end());
  // CLI11's help and version requests derive from ParseError, so their handlers must stand before
  // that one. Otherwise --help would be worded as a usage error and end with 2 instead of 0.
  try {
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return kSuccess;
  } catch (const calvetor::cli::RulesRequested&) {
    calvetor::cli::PrintRules(std::cout, check.format);
    return kSuccess;
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return kSuccess;
  } catch (const CLI::ParseError& error) {
    // The help goes to the error stream here, and to standard output when it was asked for, so a
    // mistaken command leaves nothing in redirected output.
    std::cerr << calvetor::cli::UsageErrorSentence(error, app) << "\n\n"
              << app.help();
    return kUsage;
  }

  if (merge->parsed()) {
    // Whether a path is a folder is known only from the disk, so these combinations are judged
    // after the parse. They are reported like the parser's own errors: sentence, blank line, help,
    // status 2.
    const std::string formError = calvetor::cli::MergeFormError(
        origin, secondary, destination,
        remove51Option->count() > 0 || formatOption->count() > 0,
        allowDifferentHeader);
    if (!formError.empty()) {
      std::cerr << formError << "\n\n" << app.help();
      return kUsage;
    }
    // Its text is one of the choices: the option's check took it.
    const calvetor::ExcludedType excludedType =
        *calvetor::ParseExcludedType(excluded);
    // MergeFormError has passed, so one folder here means that both are folders. It also refused
    // --allow-different-header for folders, which is why that flag is not handed on.
    if (calvetor::cli::GivenFolders(origin, secondary)) {
      month.origins = origin;
      month.secondaries = secondary;
      month.destination = destination;
      month.excluded = excludedType;
      month.quiet = quiet;
      return calvetor::cli::RunMonthMerge(month);
    }
    return Merge(origin, secondary, destination, excludedType, quiet,
                 allowDifferentHeader);
  }
  if (checkCommand->parsed()) return calvetor::cli::RunCheck(check);
  if (fixCommand->parsed()) return calvetor::cli::RunFix(fix);
  // The one subcommand left: the parse accepts exactly one, and the other three have returned.
  return Remove51(merged, quiet);
}
