// Writes an origin and a secondary record file of one company, sorted by
// type (or, when asked, shuffled, or with nearly every line broken) and
// closed by their totals record, for measuring the merge and the check.
// The same arguments always give the same bytes.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_width_line.hpp"
#include "record_maker.hpp"

namespace calvetor::bench {
namespace {

struct Block {
  std::string_view typeCode;
  std::uint64_t lines;
};

enum class Plan {
  // Invoice items (54) and fiscal printer lines (60) make up nearly all
  // of the month.
  kPrinters,
  // A retailer that writes an invoice (50) for nearly every sale, with
  // one or two items each: documents, and their lookups, on most lines.
  kDocuments,
};

// How many lines of each type a file of `totalLines` lines holds, in the
// order they stand in the file: roughly a retailer's month.
std::vector<Block> PlanBlocks(Plan plan, std::uint64_t totalLines,
                              std::uint64_t productLines) {
  constexpr std::uint64_t kFixedLines = 3;  // 10, 11 and 90
  const std::uint64_t body = totalLines > kFixedLines + productLines
                                 ? totalLines - kFixedLines - productLines
                                 : 0;
  const auto perThousand = [&](std::uint64_t share) {
    return body * share / 1000;
  };
  std::vector<Block> blocks = {
      {"50", perThousand(20)},  {"51", perThousand(10)}, {"54", 0},
      {"60", perThousand(320)}, {"70", perThousand(10)}, {"75", productLines},
      {"88", perThousand(2)}};
  if (plan == Plan::kDocuments) {
    // The 54s that the others leave come to about one and a half an
    // invoice.
    blocks = {{"50", perThousand(390)},
              {"51", perThousand(5)},
              {"54", 0},
              {"60", perThousand(10)},
              {"70", perThousand(5)},
              {"75", productLines},
              {"88", 0}};
  }
  std::uint64_t others = 0;
  for (const Block& block : blocks) {
    if (block.typeCode != "75") others += block.lines;
  }
  blocks[2].lines = body - others;  // type 54 takes what the others leave
  return blocks;
}

std::string TotalsLine(const std::vector<Block>& blocks,
                       std::uint64_t linesOfFile, std::uint64_t cnpj) {
  FixedWidthLine line("90");
  line.number(cnpj, 14).text("110042490114", 14);
  std::size_t used = 0;
  for (const Block& block : blocks) {
    if (block.lines == 0) continue;
    line.text(block.typeCode, 2).number(block.lines, 8);
    ++used;
  }
  line.text("99", 2).number(linesOfFile, 8);
  ++used;
  return line.blanks(95 - used * 10).text("1", 1).finish();
}

class RecordFile {
 public:
  explicit RecordFile(const std::filesystem::path& path)
      : file_(std::fopen(path.string().c_str(), "wb"), &std::fclose) {
    if (!file_) throw std::runtime_error("cannot create " + path.string());
    std::setvbuf(file_.get(), nullptr, _IOFBF, std::size_t{1} << 20);
  }

  void write(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), file_.get());
    std::fwrite("\r\n", 1, 2, file_.get());
    ++lines_;
  }

  void close(const std::filesystem::path& path) {
    if (std::ferror(file_.get()) != 0 || std::fclose(file_.release()) != 0) {
      throw std::runtime_error("cannot write " + path.string());
    }
  }

  std::uint64_t lines() const { return lines_; }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::uint64_t lines_ = 0;
};

// Where a type's fields stand (offsets from 0; none: npos), for breaking
// them as a generator gone wrong would.
struct FieldsToBreak {
  std::size_t cnpj;
  std::size_t date;
  std::size_t number;  // any numeric field but the CNPJ and the dates
};

constexpr std::size_t kNone = std::string::npos;

FieldsToBreak FieldsOf(const std::string& line) {
  const std::string_view type(line.data(), 2);
  if (type == "50") return {2, 30, 56};
  if (type == "51") return {2, 30, 53};
  if (type == "54") return {2, kNone, 62};
  if (type == "60")
    return {kNone, 3, line[2] == 'M' ? std::size_t{57} : std::size_t{35}};
  if (type == "70") return {2, 30, 55};
  if (type == "75") return {kNone, 2, 99};
  if (type == "88") return {4, 32, 40};
  return {kNone, kNone, kNone};
}

// Breaks several fields of nearly every line: a CNPJ's check digit, a
// date that no calendar or no period of the file has, a letter or a blank
// in a number. The width and the line's type are left, so that every line
// is still read as a record of its type and its fields are all checked.
class LineBreaker {
 public:
  explicit LineBreaker(std::uint64_t seed) : random_(seed * 7919 + 13) {}

  void breakFields(std::string& line) {
    if (chance(50)) return;  // a few lines come out right
    const FieldsToBreak fields = FieldsOf(line);
    bool broken = false;
    if (fields.cnpj != kNone && chance(750)) {
      char& checkDigit = digitAt(line, fields.cnpj + 13);
      checkDigit = static_cast<char>('0' + (checkDigit - '0' + 1) % 10);
      broken = true;
    }
    if (fields.date != kNone && chance(750)) {
      static constexpr std::array<std::string_view, 4> kDates = {
          "20240332", "20241301", "20190315", "00000000"};
      line.replace(fields.date, 8, kDates[random_() % kDates.size()]);
      broken = true;
    }
    if (fields.number != kNone && (!broken || chance(750))) {
      static constexpr std::string_view kNotDigits = "O ,.-lX";
      digitAt(line, fields.number + 3) =
          kNotDigits[random_() % kNotDigits.size()];
    }
  }

 private:
  bool chance(std::uint64_t perThousand) {
    return random_() % 1000 < perThousand;
  }

  // A recipe that names a field where there is none is a fault here.
  static char& digitAt(std::string& line, std::size_t column) {
    char& c = line.at(column);
    if (c < '0' || c > '9') {
      throw std::logic_error("no digit to break at column " +
                             std::to_string(column + 1) + " of a " +
                             line.substr(0, 3));
    }
    return c;
  }

  std::mt19937_64 random_;
};

std::string MakeLine(RecordMaker& maker, std::string_view typeCode,
                     std::uint64_t productNumber) {
  if (typeCode == "50") return maker.invoice50();
  if (typeCode == "51") return maker.invoiceIpi51();
  if (typeCode == "54") return maker.invoiceItem54();
  if (typeCode == "60") return maker.fiscalPrinter60();
  if (typeCode == "70") return maker.transport70();
  if (typeCode == "75") return maker.product75(productNumber);
  return maker.extra88();
}

// With `shuffled`, the lines between the 11 and the 90 stand in a random
// order: the same records, out of every order the layout asks for, which
// sends each rule of the check down its slowest path.
struct FileShape {
  Plan plan = Plan::kPrinters;
  bool shuffled = false;
  bool broken = false;
  std::uint64_t company = 0;  // RecordMaker::forCompany
};

void WriteCompanyFile(const std::filesystem::path& path, std::uint64_t seed,
                      std::uint64_t totalLines, std::uint64_t productLines,
                      std::uint64_t firstProduct, const FileShape& shape) {
  // Thousands of parties: a store's regular customers and suppliers.
  constexpr std::uint64_t kRetailParties = 5000;
  RecordMaker maker(seed, firstProduct, productLines);
  if (shape.plan == Plan::kDocuments) maker.makeRetailDocuments(kRetailParties);
  maker.forCompany(shape.company);
  LineBreaker breaker(seed);
  const std::vector<Block> blocks =
      PlanBlocks(shape.plan, totalLines, productLines);
  RecordFile file(path);
  file.write(maker.header10());
  file.write(maker.header11());
  std::vector<std::string> body;
  for (const Block& block : blocks) {
    maker.startBlock(block.lines);
    for (std::uint64_t i = 0; i < block.lines; ++i) {
      std::string line = MakeLine(maker, block.typeCode, firstProduct + i);
      if (shape.broken) breaker.breakFields(line);
      if (shape.shuffled) {
        body.push_back(std::move(line));
      } else {
        file.write(line);
      }
    }
  }
  std::shuffle(body.begin(), body.end(), std::mt19937_64(seed));
  for (const std::string& line : body) file.write(line);
  file.write(TotalsLine(blocks, file.lines() + 1, maker.companyCnpj()));
  file.close(path);
}

}  // namespace
}  // namespace calvetor::bench

int main(int argc, char** argv) {
  CLI::App app{"Writes a deterministic origin and secondary record file."};
  std::filesystem::path origin;
  std::filesystem::path secondary;
  std::uint64_t lines = 1'000'000;
  std::uint64_t productLines = 0;
  calvetor::bench::FileShape shape;
  bool documents = false;
  app.add_option("ORIGIN", origin)->required();
  app.add_option("SECONDARY", secondary)->required();
  app.add_option("--lines", lines, "lines of each file")
      ->check(CLI::Range(std::uint64_t{3}, std::uint64_t{90'000'000}));
  const CLI::Option* productOption =
      app.add_option("--product-lines", productLines,
                     "type-75 lines of each file (default: one in 200)");
  app.add_flag("--shuffled", shape.shuffled,
               "the records between the 11 and the 90 in a random order");
  app.add_flag("--documents", documents,
               "an invoice (50) for every one or two items (54), the parties "
               "drawn from thousands of CNPJs");
  app.add_flag("--broken", shape.broken,
               "nearly every line with several fields broken: check digits, "
               "dates, numbers");
  app.add_option("--company", shape.company,
                 "which company the files are of: 0 (the default) for the "
                 "bench's own, another number for another CNPJ");
  CLI11_PARSE(app, argc, argv);
  if (productOption->count() == 0) productLines = lines / 200;
  if (documents) shape.plan = calvetor::bench::Plan::kDocuments;

  // The secondary's products start halfway through the origin's, so half
  // of its product lines repeat a key the origin already has.
  try {
    calvetor::bench::WriteCompanyFile(origin, 1, lines, productLines, 0, shape);
    calvetor::bench::WriteCompanyFile(secondary, 2, lines, productLines,
                                      productLines / 2, shape);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
