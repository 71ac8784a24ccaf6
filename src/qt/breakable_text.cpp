#include "qt/breakable_text.hpp"

#include <QTextBoundaryFinder>

namespace calvetor {

namespace {

// Runs up to this length fit any box; longer ones are paths or the like.
constexpr qsizetype kLongRun = 24;
// Characters between breaks inside a name: short enough that a line ends
// close to the box's edge, long enough to keep a name's pieces readable.
constexpr int kNameChunk = 8;

bool IsSeparator(QChar c) { return c == u'/' || c == u'\\'; }

// Breaks only between whole characters, so that no accent is parted from
// its letter nor a surrogate pair split.
QString BreakRun(QStringView run) {
  QString broken;
  broken.reserve(run.size() + run.size() / kNameChunk + 8);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run.toString());
  qsizetype start = 0;
  int sinceBreak = 0;
  while (start < run.size()) {
    qsizetype end = graphemes.toNextBoundary();
    if (end < 0) end = run.size();
    const QStringView grapheme = run.mid(start, end - start);
    broken += grapheme;
    ++sinceBreak;
    // A separator keeps to the name before it: "/srv/" never ends a line
    // with "srv" and starts the next with "/".
    const bool beforeSeparator = end < run.size() && IsSeparator(run.at(end));
    if (end < run.size() && !beforeSeparator &&
        (IsSeparator(grapheme.front()) || sinceBreak >= kNameChunk)) {
      broken += QChar(kBreakOpportunity);
      sinceBreak = 0;
    }
    start = end;
  }
  return broken;
}

}  // namespace

QString WithBreaksInLongRuns(const QString& text) {
  QString result;
  result.reserve(text.size());
  qsizetype runStart = 0;
  auto flushRun = [&](qsizetype runEnd) {
    const QStringView run = QStringView(text).mid(runStart, runEnd - runStart);
    result += run.size() > kLongRun ? BreakRun(run) : run.toString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text.at(i).isSpace()) continue;
    flushRun(i);
    result += text.at(i);
    runStart = i + 1;
  }
  flushRun(text.size());
  return result;
}

}  // namespace calvetor
