#include "cli/excludable_types.hpp"

#include "jobs/jobs.hpp"

namespace calvetor::cli {

std::string ExcludableTypesList() {
  std::string list;
  for (const ExcludedTypeChoice& choice : kExcludedTypeChoices) {
    if (!list.empty()) list += ", ";
    list += choice.text;
  }
  return list;
}

CLI::Validator ExcludableTypeCheck() {
  // CLI11 puts "--exclude: " in front of the refusal; the sentence is
  // completed where usage errors are worded (usage_errors.cpp).
  return CLI::Validator(
      [](std::string& value) -> std::string {
        if (ParseExcludedType(value)) return {};
        return "\"" + value + "\". Valores aceitos: " + ExcludableTypesList() +
               ".";
      },
      // An empty description keeps the option's type name, TIPO, alone in
      // the help.
      "");
}

}  // namespace calvetor::cli
