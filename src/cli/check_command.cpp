#include "cli/check_command.hpp"

#include <iostream>

#include "check/check_summary.hpp"
#include "check/file_checker.hpp"
#include "cli/argument_path.hpp"
#include "cli/finding_output.hpp"
#include "records/counted_text.hpp"

namespace calvetor::cli {
namespace {

constexpr const char* kFormats[] = {"texto", "json"};

CLI::Validator FormatCheck() {
  // CLI11's IsMember would do, but its refusal is English.
  return CLI::Validator(
      [](std::string& value) -> std::string {
        for (const char* format : kFormats) {
          if (value == format) return {};
        }
        return "\"" + value + "\". Valores aceitos: texto, json.";
      },
      "");
}

std::string ResultText(const check::FindingTally& tally) {
  if (tally.errors() == 0 && tally.warnings() == 0) {
    return "Resultado: nenhum problema encontrado.\n";
  }
  return "Resultado: " + Counted(tally.errors(), "erro", "erros") + " e " +
         Counted(tally.warnings(), "aviso", "avisos") +
         ".\nResumo por regra:\n" + check::RuleSummaryText(tally);
}

// Checks one file into `sink`; false when it cannot be read, which is said
// on standard error.
bool CheckInto(const std::string& file, check::FindingSink& sink,
               BlockOutput& out) {
  const std::optional<Failure> failure =
      check::CheckFile(ArgumentPath(file), sink, FileRole::Checked);
  if (!failure) return true;
  out.flush();
  std::cerr << DescribeFailure(*failure) << "\n";
  return false;
}

}  // namespace

CLI::App* AddCheckCommand(CLI::App& program, CheckArguments& arguments) {
  CLI::App* command =
      program.add_subcommand("check",
                             "Verifica cada ARQUIVO como o validador do "
                             "SINTEGRA: linha, registro, campo "
                             "e regra de cada problema.");
  command
      ->add_option("ARQUIVO", arguments.files, "arquivo SINTEGRA a verificar")
      ->required();
  command
      ->add_option("--format", arguments.format,
                   "texto, para pessoas, ou json, um objeto por problema")
      ->type_name("FORMATO")
      ->check(FormatCheck())
      ->capture_default_str();
  return command;
}

int RunCheck(const CheckArguments& arguments) {
  BlockOutput out(std::cout);
  bool clean = true;
  const bool json = arguments.format == "json";
  bool firstOfArray = true;
  if (json) out << "[";
  for (const std::string& file : arguments.files) {
    check::FindingTally tally;
    if (json) {
      JsonFindings sink(out, tally, file, firstOfArray);
      clean = CheckInto(file, sink, out) && tally.errors() == 0 && clean;
      continue;
    }
    out << "Verificação de \"" << file << "\":\n";
    TextFindings sink(out, tally);
    if (CheckInto(file, sink, out)) {
      out << ResultText(tally);
      clean = tally.errors() == 0 && clean;
    } else {
      clean = false;
    }
  }
  if (json) out << "\n]\n";
  return clean ? 0 : 1;
}

}  // namespace calvetor::cli
