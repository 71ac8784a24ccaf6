#include "check/structure_rules.hpp"

#include <array>
#include <string>

#include "check/last_key.hpp"
#include "records/record_types.hpp"

namespace calvetor::check {
namespace {

// The place of a type in the file; -1 for types the layout does not have.
int RankOf(std::string_view type) {
  // The 90s rank one past the last section, so a section after them is out of order.
  if (type == kTotalsType) return static_cast<int>(kSectionCount);
  const std::size_t section = SectionIndexOf(type);
  return section < kSectionCount ? static_cast<int>(section) : -1;
}

std::string TypeOfRank(int rank) {
  return rank == static_cast<int>(kSectionCount)
             ? std::string(kTotalsType)
             : std::string(kSectionTypes[rank]);
}

}  // namespace

bool StructureRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  const std::string_view type = line.type();
  // Most lines follow one of their type: nothing to say, nothing changes.
  const unsigned code = TypeCode(type);
  if (code == lastRankedType_ && line.number > 2) return true;
  // Cleared here so that the early returns below leave no type for the next line to match.
  lastRankedType_ = 0;
  if (type == kCompanyType) {
    if (line.number != 1) {
      reporter.line(line, Rule::Header10Place,
                    "registro 10 na linha " + std::to_string(line.number),
                    "um só registro 10, na linha 1");
    }
    return true;
  }
  if (line.number == 1) {
    reporter.line(line, Rule::Header10Place,
                  "linha 1 do tipo " + RecordLabelText(line.text),
                  "registro 10 na linha 1",
                  "o arquivo não começa pelo registro 10");
  }
  if (type == kComplementType) {
    if (line.number != 2) {
      reporter.line(line, Rule::Header11Place,
                    "registro 11 na linha " + std::to_string(line.number),
                    "um só registro 11, na linha 2");
    }
    saw11_ = true;
    return true;
  }
  if (line.number == 2) {
    reporter.line(line, Rule::Header11Place,
                  "linha 2 do tipo " + RecordLabelText(line.text),
                  "registro 11 na linha 2",
                  "falta o registro 11 na segunda linha");
    saw11_ = true;
  }
  const int rank = RankOf(type);
  if (rank < 0) {
    reporter.line(line, Rule::UnknownType, "tipo " + RecordLabelText(line.text),
                  "um tipo de registro do leiaute");
    return false;
  }
  // The highest rank stays when a line falls below it. For ranks 3, 5, 4, 5 only the 4 is
  // reported, and the second 5 ends the run. A run of 4s broken by an unknown type or a misplaced
  // header is still reported once, since those return before lastOutOfOrderRank_ changes.
  if (rank < highestRank_) {
    if (rank != lastOutOfOrderRank_) {
      reporter.line(line, Rule::TypeOrder,
                    "tipo " + std::string(type) + " depois do tipo " +
                        TypeOfRank(highestRank_),
                    "tipos em ordem crescente");
    }
    lastOutOfOrderRank_ = rank;
  } else {
    highestRank_ = rank;
    lastOutOfOrderRank_ = -1;
  }
  if (line.number > 2) lastRankedType_ = code;
  return true;
}

void StructureRules::finish(std::uint64_t lastLine, bool sawTotals,
                            Reporter& reporter) {
  if (lastLine == 1 && !saw11_) {
    reporter.earlier(1, "", Rule::Header11Place, {}, "arquivo de uma linha",
                     "registro 11 na linha 2", "falta o registro 11");
  }
  if (!sawTotals) {
    reporter.earlier(lastLine, "", Rule::MissingTotals, {}, "nenhuma linha 90",
                     "registros 90 no fim do arquivo");
  }
}

}  // namespace calvetor::check
