// libFuzzer target: checks fuzzed bytes in memory, as a file's would be,
// and requires that every finding names a line that exists and says all
// it says in UTF-8, whatever the bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "check/file_checker.hpp"

namespace calvetor::fuzz {
namespace {

// Lines as a file reader splits them: CR LF, a lone CR and a lone LF each
// end one; bytes after the last break are a line too.
std::uint64_t CountLines(std::string_view bytes) {
  std::uint64_t lines = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\r') {
      ++lines;
      if (at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    } else if (bytes[at] == '\n') {
      ++lines;
    }
  }
  const char last = bytes.empty() ? '\n' : bytes.back();
  return lines + (last != '\r' && last != '\n' ? 1 : 0);
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    if (length == 0 || at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
        return false;
    }
    at += length;
  }
  return true;
}

class CheckedFindings : public check::FindingSink {
 public:
  explicit CheckedFindings(std::uint64_t lines) : lines_(lines) {}

  [[noreturn]] void Broken(const check::Finding& finding,
                           const char* what) const {
    Require(false, std::string(what) + ": line " +
                       std::to_string(finding.line) + " of " +
                       std::to_string(lines_) + ", rule " +
                       std::string(check::RuleInfo(finding.rule).code));
    std::abort();
  }
  // The message is made only when something is wrong: most inputs give
  // dozens of findings, and making it each time would halve the speed.
  void add(check::Finding finding) override {
    const bool lineExists = lines_ == 0
                                ? finding.line == 0
                                : finding.line >= 1 && finding.line <= lines_;
    if (!lineExists)
      Broken(finding, "a finding names a line that does not exist");
    if (finding.firstColumn > finding.lastColumn)
      Broken(finding, "columns out of order");
    if (finding.text().empty()) Broken(finding, "a finding without a message");
    for (const std::string_view text :
         {std::string_view(finding.recordType), finding.field,
          std::string_view(finding.found), std::string_view(finding.expected),
          finding.text()}) {
      if (!IsUtf8(text)) Broken(finding, "a finding's text is not UTF-8");
    }
  }

 private:
  std::uint64_t lines_;
};

}  // namespace
}  // namespace calvetor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::uint64_t lines = calvetor::fuzz::CountLines(bytes);
  calvetor::fuzz::CheckedFindings sink(lines);
  calvetor::fuzz::Require(calvetor::check::CheckBytes(bytes, sink) == lines,
                          "the checker counted other lines than the file has");
  return 0;
}
