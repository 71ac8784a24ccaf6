#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace calvetor::cli {

// CLI11's help layout with Portuguese words.
class PortugueseFormatter : public CLI::Formatter {
 public:
  PortugueseFormatter();

  // CLI11 prints option group titles as they are; here they are looked up
  // as labels, which covers the "Options" group subcommands give their
  // help flag whatever the program's defaults.
  std::string make_group(
      std::string group, bool is_positional,
      std::vector<const CLI::Option*> options) const override;

  // Every argument is a required file path, so "TEXTO OBRIGATÓRIO" beside
  // each would add nothing; and CLI11 pads names by bytes, which puts the
  // description of a name with accents (SECUNDÁRIO) out of line.
  std::string make_option(const CLI::Option* option,
                          bool is_positional) const override;
};

// Makes the help of app, and of the subcommands added to it afterwards
// (they copy these settings when created), Portuguese: labels, group
// titles and the help flag's description.
void UsePortuguese(CLI::App& app);

}  // namespace calvetor::cli
