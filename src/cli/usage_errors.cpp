#include "cli/usage_errors.hpp"

#include <vector>

namespace calvetor::cli {
namespace {

const char kWrongArguments[] = "Os argumentos não estão certos.";

// "a", "a e b", "a, b e c".
std::string Enumeration(const std::vector<std::string>& items,
                        const std::string& lastSeparator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? lastSeparator : ", ";
    text += items[i];
  }
  return text;
}

// The subcommand the arguments chose, or the program when they chose none.
const CLI::App& ChosenCommand(const CLI::App& program) {
  const CLI::App* command = &program;
  while (!command->get_subcommands().empty()) {
    command = command->get_subcommands().front();
  }
  return *command;
}

std::string MissingCommand(const CLI::App& program) {
  std::vector<std::string> names;
  for (const CLI::App* command :
       program.get_subcommands([](const CLI::App*) { return true; })) {
    names.push_back(command->get_name());
  }
  const std::string sentence =
      "É preciso um comando: " + Enumeration(names, " ou ") + ".";
  // A first word that is no option was meant as the command.
  const std::vector<std::string> given = program.remaining();
  if (given.empty() || given.front().starts_with('-')) return sentence;
  return "Comando desconhecido: " + given.front() + ". " + sentence;
}

std::string MissingArguments(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option :
       command.get_options([](const CLI::Option* candidate) {
         return candidate->get_required() && candidate->count() == 0;
       })) {
    names.push_back(option->get_name());
  }
  if (names.empty()) return kWrongArguments;
  if (names.size() == 1) return "Falta o argumento " + names.front() + ".";
  return "Faltam os argumentos " + Enumeration(names, " e ") + ".";
}

std::string ExtraArguments(const CLI::App& program) {
  const std::vector<std::string> extra = program.remaining(true);
  if (extra.empty()) return kWrongArguments;
  std::string words;
  for (const std::string& word : extra) {
    words += (words.empty() ? "" : " ") + word;
  }
  return (extra.size() == 1 ? "Argumento a mais: " : "Argumentos a mais: ") +
         words + ".";
}

std::string WrongValueCount(const CLI::ParseError& error,
                            const CLI::App& command) {
  // The one thing taken from CLI11's text: it starts with the option's
  // name ("--exclude: ..."), which is checked against the command.
  const std::string text = error.what();
  const std::string name = text.substr(0, text.find_first_of(": "));
  const CLI::Option* option = command.get_option_no_throw(name);
  if (option == nullptr) return kWrongArguments;
  if (option->count() > 1) return name + " aceita um só valor.";
  return "Falta o valor de " + name + ".";
}

}  // namespace

std::string UsageErrorSentence(const CLI::ParseError& error,
                               const CLI::App& program) {
  const CLI::App& command = ChosenCommand(program);
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    return &command == &program ? MissingCommand(program)
                                : MissingArguments(command);
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    return ExtraArguments(program);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    return WrongValueCount(error, command);
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // "--exclude: " and the refusal of the option's own check, which is
    // written to follow it.
    return std::string("Valor inválido para ") + error.what();
  }
  return kWrongArguments;
}

}  // namespace calvetor::cli
