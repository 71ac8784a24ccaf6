#include "check/repeat_rules.hpp"

#include <string>

#include "records/display_text.hpp"

namespace calvetor::check {
namespace {

// The values of the key, named as the findings name fields; the type is
// the finding's own.
std::string Described(std::string_view text, const layout::DocumentKey& key) {
  std::string described;
  for (const layout::Field* field : key.fields) {
    // Compared by address: only these two layout fields are skipped, whatever a field's name.
    if (field == &layout::kType || field == &layout::kSubtype) continue;
    if (!described.empty()) described += ", ";
    described += field->name;
    described += ' ';
    described += DisplayText(field->of(text));
  }
  return described;
}

}  // namespace

KeyedLine KeyLine(std::string_view text) {
  KeyedLine keyed;
  keyed.key = layout::DocumentKeyOf(text);
  if (keyed.key != nullptr) {
    keyed.keyHash = layout::DocumentKeyHash(text, *keyed.key);
    keyed.lineHash = layout::LineHash(text);
  }
  return keyed;
}

void RepeatRules::checkLine(const CheckedLine& line, std::string_view orderKey,
                            const KeyedLine& keyed, Reporter& reporter) {
  const layout::DocumentKey* key = keyed.key;
  if (key == nullptr) return;
  const unsigned type = TypeCode(line.type());
  if (type != type_) {
    lines_.restart();
    type_ = type;
  }
  const KeyLineRun::Earlier earlier = lines_.note(
      keyed.keyHash, keyed.lineHash, line.number, orderKey, key->holdsOrder);
  if (earlier.line == 0) return;
  const std::string noun(key->noun);
  const std::string earlierLine = std::to_string(earlier.line);
  std::string expected = "uma só linha " + std::string(key->label) + " por " +
                         std::string(key->words);
  // Two systems may each hold a month's total or an inventory line that
  // happens to be equal: alike, they are reported as a key written twice.
  if (earlier.identical && key->identicalIsOneFact) {
    reporter.line(line, Rule::RepeatedLine, Described(line.text, *key),
                  std::move(expected),
                  noun + " repetido: linha idêntica à linha " + earlierLine);
  } else {
    reporter.line(line, Rule::RepeatedDocument, Described(line.text, *key),
                  std::move(expected),
                  earlier.identical
                      ? noun + " repetido: linha idêntica à linha " +
                            earlierLine +
                            " (pode ser um total igual de outro "
                            "sistema)"
                      : noun + " repetido: " + std::string(key->words) +
                            " iguais aos da linha " + earlierLine);
  }
}

}  // namespace calvetor::check
