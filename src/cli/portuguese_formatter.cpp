#include "cli/portuguese_formatter.hpp"

#include <memory>
#include <sstream>

#include "cli/text_columns.hpp"

namespace calvetor::cli {

PortugueseFormatter::PortugueseFormatter() {
  // Every word CLI11's formatter looks up by label; the type name TEXT is
  // one of them.
  label("Usage", "Uso");
  label("OPTIONS", "OPÇÕES");
  label("Options", "Opções");
  label("Positionals", "Argumentos");
  label("SUBCOMMAND", "COMANDO");
  label("SUBCOMMANDS", "COMANDOS");
  label("REQUIRED", "OBRIGATÓRIO");
  label("TEXT", "TEXTO");
  label("Env", "Variável de ambiente");
  label("Needs", "Exige");
  label("Excludes", "Exclui");
}

std::string PortugueseFormatter::make_group(
    std::string group, bool is_positional,
    std::vector<const CLI::Option*> options) const {
  return CLI::Formatter::make_group(get_label(group), is_positional,
                                    std::move(options));
}

std::string PortugueseFormatter::make_option(const CLI::Option* option,
                                             bool is_positional) const {
  std::string name = make_option_name(option, is_positional);
  if (!is_positional) name += make_option_opts(option);
  // The column is widened by the bytes the name has beyond its columns.
  std::stringstream out;
  CLI::detail::format_help(out, name, make_option_desc(option),
                           column_width_ + name.size() - Columns(name));
  return out.str();
}

void UsePortuguese(CLI::App& app) {
  app.formatter(std::make_shared<PortugueseFormatter>());
  // The subcommands' title is printed as given, not looked up as a label.
  app.group("Comandos");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
}

}  // namespace calvetor::cli
