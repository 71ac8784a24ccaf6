#include "cli/check_command.hpp"

#include <algorithm>
#include <iostream>

#include "cli/argument_path.hpp"
#include "cli/check_targets.hpp"
#include "cli/file_results.hpp"
#include "cli/finding_output.hpp"
#include "cli/rule_list.hpp"
#include "jobs/jobs.hpp"

namespace calvetor::cli {
namespace {

// Checks one file into `sink`; the failure when it cannot be read, which
// is said on standard error.
std::optional<Failure> CheckInto(const std::string& file,
                                 check::FindingSink& sink, BlockOutput& out) {
  jobs::CheckJobOutcome checked =
      jobs::RunCheckJob(ArgumentPath(file), sink, RunControl{});
  std::optional<Failure>& failure = checked.verification.failure;
  if (!failure) return std::nullopt;
  out.flush();
  std::cerr << DescribeFailure(*failure) << "\n";
  return std::move(failure);
}

FileResult ResultOf(const std::string& file, bool read,
                    const check::FindingTally& tally) {
  return {file, read, tally.errors(), tally.warnings()};
}

FileResult CheckAsText(const std::string& file, BlockOutput& out) {
  check::FindingTally tally;
  out << "Verificação de \"" << file << "\":\n";
  TextFindings sink(out, tally);
  const bool read = !CheckInto(file, sink, out);
  if (read) out << check::CheckResultText(tally);
  return ResultOf(file, read, tally);
}

FileResult CheckAsJson(const std::string& file, BlockOutput& out,
                       bool& firstOfArray) {
  check::FindingTally tally;
  JsonFindings sink(out, tally, file, firstOfArray);
  // A script that reads only the array sees the file it could not read.
  const std::optional<Failure> failure = CheckInto(file, sink, out);
  if (failure) sink.unread(*failure);
  return ResultOf(file, !failure, tally);
}

}  // namespace

constexpr const char* kFormats[] = {"texto", "json"};

// CLI11 takes an empty string from a validator as acceptance and other text as the error to show.
CLI::Validator FormatCheck() {
  // CLI11's IsMember would do, but its refusal is English.
  return CLI::Validator(
      [](std::string& value) -> std::string {
        for (const char* format : kFormats) {
          if (value == format) return {};
        }
        // The accepted names are spelled out here apart from kFormats, so a format added there
        // must be added to this text too.
        return "\"" + value + "\". Valores aceitos: texto, json.";
      },
      "");
}

CLI::App* AddCheckCommand(CLI::App& program, CheckArguments& arguments) {
  CLI::App* command =
      program.add_subcommand("check",
                             "Verifica cada ARQUIVO como o validador do "
                             "SINTEGRA: linha, registro, campo "
                             "e regra de cada problema.");
  command
      ->add_option("ARQUIVO", arguments.files,
                   "arquivo SINTEGRA a verificar, ou pasta: os seus "
                   "arquivos .txt, sem as subpastas")
      ->required();
  command
      ->add_option("--format", arguments.format,
                   "texto, para pessoas, ou json, um objeto por problema")
      ->type_name("FORMATO")
      ->check(FormatCheck())
      ->capture_default_str();
  // After --format, whose value is then already read.
  command->add_flag_callback(
      "--rules", [] { throw RulesRequested(); },
      "lista as regras da verificação: código, gravidade, fonte, o que "
      "significa e o que fazer, em vez de verificar");
  return command;
}

int RunCheck(const CheckArguments& arguments) {
  const std::vector<CheckTarget> targets = CheckTargets(arguments.files);
  // One file's own summary says all; several end with a line each.
  const bool severalFiles =
      std::count_if(targets.begin(), targets.end(),
                    [](const CheckTarget& t) { return t.refusal.empty(); }) > 1;
  const bool json = arguments.format == "json";
  BlockOutput out(std::cout);
  std::vector<FileResult> results;
  bool clean = true;
  // Shared by all the files, since their findings form a single array and only the first of the
  // whole run has none before it.
  bool firstOfArray = true;
  // JSON stays one array of findings, each naming its file, whatever the
  // number of files: scripts read it so.
  if (json) out << "[";
  for (const CheckTarget& target : targets) {
    if (!target.refusal.empty()) {
      out.flush();
      std::cerr << target.refusal << "\n";
      clean = false;
      continue;
    }
    results.push_back(json ? CheckAsJson(target.file, out, firstOfArray)
                           : CheckAsText(target.file, out));
    // One file that is not accepted keeps the outcome false, whatever the later ones give.
    clean = results.back().accepted() && clean;
  }
  if (json) {
    // Without findings the output is still a valid, empty array.
    out << "\n]\n";
  } else if (severalFiles) {
    // Refused targets are neither in the table nor counted for it: one checked file beside two
    // refused ones gets no table.
    out << FileResultsText(results);
  }
  return clean ? 0 : 1;
}

}  // namespace calvetor::cli
