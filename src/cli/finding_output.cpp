#include "cli/finding_output.hpp"

namespace calvetor::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;

}  // namespace

BlockOutput& BlockOutput::operator<<(std::string_view text) {
  block_ += text;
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

std::string JsonString(std::string_view text) {
  // Findings are UTF-8 already (check/display_text.hpp); only quotes,
  // backslashes and control characters need escaping.
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          json += "\\u00";
          json += kHex[(c >> 4) & 0xF];
          json += kHex[c & 0xF];
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

void JsonFindings::add(check::Finding finding) {
  tally_.count(finding);
  const check::RuleDescription& rule = check::RuleInfo(finding.rule);
  std::string columns;
  if (finding.firstColumn != 0) {
    columns = std::to_string(finding.firstColumn) + "-" + std::to_string(finding.lastColumn);
  }
  out_ << (first_ ? "\n" : ",\n") << "{\"file\":" << file_
       << ",\"line\":" << std::to_string(finding.line)
       << ",\"type\":" << JsonString(finding.recordType)
       << ",\"field\":" << JsonString(finding.field) << ",\"columns\":" << JsonString(columns)
       << ",\"rule\":" << JsonString(rule.code)
       << ",\"severity\":" << JsonString(check::SeverityName(rule.severity))
       << ",\"message\":" << JsonString(finding.text())
       << ",\"found\":" << JsonString(finding.found)
       << ",\"expected\":" << JsonString(finding.expected) << "}";
  first_ = false;
}

}  // namespace calvetor::cli
