/*
 * Lists the check's rules by walking their numeric values from 0 to kRuleCount - 1 and asking
 * RuleInfo for each, so the enumeration must have no gaps. Both formats take their data from the
 * same descriptions.
 */
#include "cli/rule_list.hpp"

#include <nlohmann/json.hpp>

#include "jobs/jobs.hpp"

namespace calvetor::cli {
namespace {

std::string_view SourceOf(const check::RuleDescription& rule) {
  return rule.certain ? "[C]" : "[R]";
}

}  // namespace

void PrintRules(std::ostream& out, std::string_view format) {
  // Any format other than "json" falls through to the text form, without an error.
  if (format == "json") {
    // The ordered type keeps the keys as inserted, code first and advice last; a plain json object
    // would sort them by name.
    nlohmann::ordered_json rules = nlohmann::ordered_json::array();
    for (std::size_t at = 0; at < check::kRuleCount; ++at) {
      const check::RuleDescription& rule =
          check::RuleInfo(static_cast<check::Rule>(at));
      rules.push_back({{"code", rule.code},
                       {"severity", check::SeverityName(rule.severity)},
                       {"source", SourceOf(rule)},
                       {"title", rule.title},
                       {"advice", rule.advice}});
    }
    out << rules.dump(2) << "\n";
    return;
  }
  for (std::size_t at = 0; at < check::kRuleCount; ++at) {
    const check::RuleDescription& rule =
        check::RuleInfo(static_cast<check::Rule>(at));
    out << rule.code << "  " << check::SeverityName(rule.severity) << "  "
        << SourceOf(rule) << "  " << rule.title
        << "\n     O que fazer: " << rule.advice << "\n";
  }
}

}  // namespace calvetor::cli
