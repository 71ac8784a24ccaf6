// calvetor-cli: merges two record files, or writes a merged file's copy
// without its type-51 records, from the command line.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>

#include "cli/summary.hpp"
#include "merge/merge_request.hpp"
#include "merge/record51_removal.hpp"
#include "records/native_file.hpp"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;

std::filesystem::path ArgumentPath(const std::string& argument) {
  // Arguments arrive as UTF-8; a path keeps them as the system's own text.
  return std::filesystem::path(
      std::u8string(argument.begin(), argument.end()));
}

int ReportFailure(const calvetor::Failure& failure) {
  std::cerr << calvetor::DescribeFailure(failure) << "\n";
  return kFailure;
}

int Merge(const std::string& origin, const std::string& secondary,
          const std::string& destination, const std::string& excluded) {
  const calvetor::MergeRequest request{ArgumentPath(origin),
                                       ArgumentPath(secondary),
                                       ArgumentPath(destination), excluded};
  const calvetor::MergeOutcome outcome = calvetor::RunMerge(request);
  if (!outcome.succeeded()) return ReportFailure(*outcome.failure);
  std::cout << calvetor::cli::MergeSummary(request, outcome);
  return kSuccess;
}

int Remove51(const std::string& merged) {
  const calvetor::RemovalOutcome outcome =
      calvetor::Record51Removal(ArgumentPath(merged));
  if (!outcome.succeeded()) return ReportFailure(*outcome.failure);
  std::cout << calvetor::cli::RemovalSummary(outcome);
  return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  calvetor::KeepRunningPastFileSizeLimit();
  CLI::App app{"Calvetor: agrupa dois arquivos SINTEGRA em um só."};
  app.require_subcommand(1);

  std::string origin, secondary, destination, merged;
  std::string excluded = calvetor::kNoExcludedType;
  CLI::App* merge = app.add_subcommand(
      "merge", "Agrupa ORIGEM e SECUNDÁRIO em DESTINO (um arquivo novo).");
  merge->add_option("ORIGIN", origin, "arquivo ORIGEM")->required();
  merge->add_option("SECONDARY", secondary, "arquivo SECUNDÁRIO")->required();
  merge->add_option("DESTINATION", destination,
                    "arquivo DESTINO, que não pode existir")
      ->required();
  merge->add_option("--exclude", excluded,
                    "tipo de registro do SECUNDÁRIO a deixar de fora "
                    "(50, 51, 54, 60, 70, 75, 88, 88SME, 90, NENHUM)")
      ->capture_default_str();

  CLI::App* remove51 = app.add_subcommand(
      "remove-51",
      "Grava ao lado de MERGED uma cópia sem os registros 51, "
      "\"<nome> Sem Registro 51.txt\".");
  remove51->add_option("MERGED", merged, "arquivo agrupado")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << error.what() << "\n\n" << app.help();
    return kUsage;
  }

  if (merge->parsed()) return Merge(origin, secondary, destination, excluded);
  return Remove51(merged);
}
