#include "cli/finding_output.hpp"

#include <nlohmann/json.hpp>

#include "records/display_text.hpp"

namespace calvetor::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// One element of the array, after the one before.
void Emit(BlockOutput& out, bool& first, const nlohmann::ordered_json& object) {
  out << (first ? "\n" : ",\n")
      << object.dump(-1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace);
  first = false;
}

}  // namespace

BlockOutput& BlockOutput::operator<<(std::string_view text) {
  block_ += text;
  // Tested after the append: a block may pass 65536 bytes, but no piece is split.
  if (block_.size() >= kBlockSize) flush();
  return *this;
}

void BlockOutput::flush() {
  stream_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
  stream_.flush();
  block_.clear();
}

void TextFindings::add(check::Finding finding) {
  tally_.count(finding);
  line_ = "  ";
  check::AppendFindingText(line_, finding);
  line_ += '\n';
  out_ << line_;
}

JsonFindings::JsonFindings(BlockOutput& out, check::FindingTally& tally,
                           const std::string& file, bool& firstOfArray)
    : out_(out),
      tally_(tally),
      file_(FileNameText(file)),
      first_(firstOfArray) {}

void JsonFindings::add(check::Finding finding) {
  tally_.count(finding);
  const check::RuleDescription& rule = check::RuleInfo(finding.rule);
  std::string columns;
  if (finding.firstColumn != 0) {
    columns = std::to_string(finding.firstColumn) + "-" +
              std::to_string(finding.lastColumn);
  }
  // Ordered: the keys keep the order programs have always read them in.
  const nlohmann::ordered_json object = {
      {"file", file_},
      {"line", finding.line},
      {"type", finding.recordType},
      {"field", finding.field},
      {"columns", columns},
      {"rule", rule.code},
      {"severity", check::SeverityName(rule.severity)},
      {"message", finding.text()},
      {"found", finding.found},
      {"expected", finding.expected},
  };
  Emit(out_, first_, object);
}

void JsonFindings::unread(const Failure& failure) {
  // The keys of every finding, that a script reads each object alike.
  const nlohmann::ordered_json object = {
      {"file", file_},
      {"line", 0},
      {"type", ""},
      {"field", ""},
      {"columns", ""},
      {"rule", ""},
      {"severity", check::SeverityName(check::Severity::Error)},
      {"message", FailureReason(failure)},
      {"found", ""},
      {"expected", ""},
  };
  Emit(out_, first_, object);
}

std::string FileNameText(const std::string& name) {
  try {
    static_cast<void>(nlohmann::json(name).dump());
    return name;
  } catch (const nlohmann::json::type_error&) {
    // A name not written in UTF-8 was written, on a Brazilian office's
    // machines, in Windows-1252.
    return DisplayText(name);
  }
}

}  // namespace calvetor::cli
