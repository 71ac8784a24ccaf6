/*
 * Declares the "fix" subcommand and carries it out. The parser fills a FixArguments owned by the
 * caller; RunFix later turns it into a repair request, runs the job with a progress follower and
 * prints the repair report, then the check of the copy when there is one.
 */
#include "cli/fix_command.hpp"

#include <iostream>

#include "cli/argument_path.hpp"
#include "cli/repair_text.hpp"
#include "cli/run_follower.hpp"
#include "jobs/jobs.hpp"

namespace calvetor::cli {

// The options keep references to the fields of `arguments`, so it must outlive the parse.
CLI::App* AddFixCommand(CLI::App& program, FixArguments& arguments) {
  CLI::App* fix = program.add_subcommand(
      "fix",
      "Grava uma cópia de ARQUIVO com os defeitos que os próprios dados "
      "resolvem corrigidos, por padrão \"<nome> Corrigido.txt\" ao lado dele, "
      "e diz o que mudou.");
  fix->add_option("ARQUIVO", arguments.file,
                  "arquivo a corrigir (não é alterado)")
      ->required();
  fix->add_option("DESTINO", arguments.destination,
                  "cópia corrigida; uma cópia anterior é substituída");
  fix->add_flag("--dry-run", arguments.dryRun,
                "Mostra as correções e a verificação sem gravar nada");
  fix->add_flag("--quiet", arguments.quiet, "Não mostra o progresso");
  return fix;
}

int RunFix(const FixArguments& arguments) {
  repair::RepairRequest request;
  request.source = ArgumentPath(arguments.file);
  // Left unset when no DESTINO was given, which asks for the default name.
  if (!arguments.destination.empty()) {
    request.destination = ArgumentPath(arguments.destination);
  }
  request.dryRun = arguments.dryRun;
  RunFollower follower(jobs::JobKind::Repair);
  request.control = follower.control(arguments.quiet);
  const jobs::RepairJobOutcome outcome = jobs::RunRepairJob(request);
  follower.finish();
  if (!outcome.succeeded()) {
    std::cerr << DescribeFailure(*outcome.repair.failure) << "\n";
    return 1;
  }
  std::cout << RepairReportText(outcome.repair, arguments.dryRun);
  if (!outcome.verification) return 0;
  std::cout << check::VerificationText(*outcome.verification);
  // Tested before failures and errors, so an interrupted check gives 130 even when its tally
  // already holds errors.
  if (outcome.verification->cancelled) return 130;
  return outcome.verification->failure ||
                 outcome.verification->tally.errors() > 0
             ? 1
             : 0;
}

}  // namespace calvetor::cli
