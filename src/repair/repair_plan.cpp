#include "repair/repair_plan.hpp"

#include <algorithm>

#include "records/layout/record_layout.hpp"
#include "records/record_types.hpp"
#include "records/totals_record.hpp"
#include "repair/line_order.hpp"
#include "repair/line_repair.hpp"
#include "repair/product_usage.hpp"
#include "repair/repeated_lines.hpp"

namespace calvetor::repair {
namespace {

// More type-90 lines than column 126 can count are rebuilt anyway.
constexpr std::size_t kKeptTotalsLines = 12;
// Lines of no record type between type-90 lines kept in memory while the
// copy is written in passing; past this, it is written in a second reading.
constexpr std::size_t kHeldBytes = 1 << 20;

bool IsRecord(LineClass kind) {
  return kind != LineClass::Empty && kind != LineClass::Unknown;
}

Repair WholeLine(RepairKind kind, std::uint64_t number, std::string_view line,
                 std::string before, std::string after) {
  Repair repair;
  repair.kind = kind;
  repair.line = number;
  repair.recordType = layout::RecordLabel(line);
  repair.before = std::move(before);
  repair.after = std::move(after);
  return repair;
}

// The reading: each line repaired alone, then what the lines say together.
class Planner {
 public:
  Planner(SourceLines& source, LineSink* out)
      : source_(source), repeats_(source), out_(out) {}

  RepairPlan run() {
    tellEncoding();
    SourceLine line;
    while (source_.next(line)) see(line);
    finish();
    return std::move(plan_);
  }

 private:
  void tellEncoding() {
    if (source_.hasUtf8Mark()) {
      plan_.report.add(WholeLine(RepairKind::ByteOrderMark, 1, {},
                                 std::string(kUtf8Mark), {}));
    }
    if (source_.isUtf16()) {
      plan_.report.add(WholeLine(RepairKind::Utf16Text, 0, {}, {}, {}));
    }
  }

  void see(const SourceLine& line) {
    const LineClass kind = RouteOf(line.text).lineClass;
    // The changes of a line of no record type count only if a type-90
    // line follows it; else the line goes, and they with it.
    RepairReport& report = IsRecord(kind) ? plan_.report : pending_;
    if (kind == LineClass::Totals90) {
      // The lines of no record type before it stay, and their changes.
      plan_.report.append(pending_);
      pending_.clear();
      pendingLines_.clear();
      pendingCount_ = 0;
      plan_.lastTotalsLine = line.number;
      for (const std::string& held : held_) write(held);
      held_.clear();
      heldBytes_ = 0;
    }
    const std::string_view text =
        repair_.repair(line, source_.swaps(), &report);
    if (line.lineBreak != LineBreak::CrLf) {
      report.add(WholeLine(RepairKind::LineBreak, line.number, text,
                           BreakBytes(line), "\r\n"));
    }
    if (!IsRecord(RouteOf(text).lineClass)) {
      if (pendingLines_.size() < RepairReport::kKeptPerKind) {
        pendingLines_.push_back(WholeLine(RepairKind::AfterTotals, line.number,
                                          {}, std::string(text), {}));
      }
      ++pendingCount_;
      order_.keyOf(text);
      holdOrWrite(text);
      return;
    }
    if (RouteOf(text).lineClass == LineClass::Totals90) {
      keepTotals(text, line.number);
      totalsBefore_.push_back(line.number);
      return;
    }
    // A line written twice is written once; it moves nothing and no
    // type-90 line has to follow it.
    if (const std::uint64_t earlier = repeats_.earlierOf(text, line)) {
      Repair repeat = WholeLine(RepairKind::RepeatedLine, line.number, text,
                                std::to_string(earlier), {});
      plan_.report.add(std::move(repeat));
      repeated_.push_back(line.number);
      return;
    }
    // Type-90 lines go last: any before this line moves.
    for (const std::uint64_t number : totalsBefore_) {
      plan_.report.add(
          WholeLine(RepairKind::LineMoved, number, kTotalsType, {}, {}));
      stopWriting();
    }
    totalsBefore_.clear();
    if (RouteOf(text).lineClass == LineClass::Header10 &&
        plan_.companyKey.empty()) {
      plan_.companyKey = CaptureCompanyKey(text);
    }
    const bool repeated = !products_.see(text, line.number, plan_.report);
    if (!placeInOrder(text, line.number)) stopWriting();
    if (!repeated) write(text);
  }

  // Writing while reading, until a line shows that the copy needs a
  // second reading: one out of order, a record after a type-90 line, a 75
  // that nothing uses.
  void write(std::string_view text) {
    if (out_ != nullptr) out_->write(text);
  }
  void stopWriting() {
    out_ = nullptr;
    held_.clear();
  }
  // Lines of no record type after a type-90 line wait for the next one;
  // at the end of the file they go.
  void holdOrWrite(std::string_view text) {
    if (out_ == nullptr) return;
    if (plan_.lastTotalsLine == 0) {
      write(text);
      return;
    }
    heldBytes_ += text.size();
    if (heldBytes_ > kHeldBytes) {
      stopWriting();
      return;
    }
    held_.emplace_back(text);
  }

  static std::string BreakBytes(const SourceLine& line) {
    return line.lineBreak == LineBreak::None ? std::string() : "\n";
  }

  void keepTotals(std::string_view text, std::uint64_t number) {
    ++plan_.totalsLineCount;
    if (plan_.totalsLines.size() < kKeptTotalsLines) {
      plan_.totalsLines.emplace_back(text);
      plan_.totalsNumbers.push_back(number);
    }
  }

  // False when the line stands before one it should follow.
  bool placeInOrder(std::string_view text, std::uint64_t number) {
    const std::string_view key = order_.keyOf(text);
    if (key < highest_) {
      plan_.needsSort = true;
      plan_.report.add(WholeLine(RepairKind::LineMoved, number, text, {}, {}));
      return false;
    }
    highest_.assign(key);
    return true;
  }

  void finish() {
    if (plan_.lastTotalsLine == 0) {
      plan_.report.append(pending_);
    } else {
      for (Repair& dropped : pendingLines_) plan_.report.add(dropped);
      // Past the ones kept, each line is counted only.
      for (std::uint64_t more = pendingLines_.size(); more < pendingCount_;
           ++more) {
        Repair counted;
        counted.kind = RepairKind::AfterTotals;
        plan_.report.add(std::move(counted));
      }
    }
    plan_.dropped = products_.repeated();
    plan_.dropped.insert(plan_.dropped.end(), repeated_.begin(),
                         repeated_.end());
    const std::size_t repeated = plan_.dropped.size();
    products_.finish(plan_.dropped, plan_.report);
    if (plan_.dropped.size() > repeated) stopWriting();
    std::sort(plan_.dropped.begin(), plan_.dropped.end());
    plan_.writtenInPassing = out_ != nullptr;
  }

  SourceLines& source_;
  RepairPlan plan_;
  LineRepair repair_;
  LineOrder order_;
  ProductUsage products_;
  RepeatedLines repeats_;
  std::vector<std::uint64_t> repeated_;
  std::string highest_;
  std::vector<std::uint64_t> totalsBefore_;
  LineSink* out_;
  std::vector<std::string> held_;
  std::size_t heldBytes_ = 0;
  RepairReport pending_;
  std::vector<Repair> pendingLines_;
  std::uint64_t pendingCount_ = 0;
};

}  // namespace

bool RepairPlan::drops(std::uint64_t line) const {
  return std::binary_search(dropped.begin(), dropped.end(), line);
}

RepairPlan PlanRepair(SourceLines& source, LineSink* out) {
  return Planner(source, out).run();
}

}  // namespace calvetor::repair
