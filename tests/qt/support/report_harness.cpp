/*
 * Takes lines through the whole path a user's file takes: written to disk, checked, and shown in a
 * window that is active before the constructor returns. The helpers then find widgets by object
 * name and act through real mouse events, so tests see what a user would.
 */
#include "report_harness.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include "broken_files.hpp"
#include "qt/path_conversion.hpp"

namespace calvetor::testing {

ReportHarness::ReportHarness(const std::vector<std::string>& lines)
    : file(dir.filePath(QStringLiteral("Março.txt"))) {
  WriteLinesTo(file, lines);
  FileReportOutcome outcome = BuildFileReport(ToFsPath(file));
  if (outcome.failure) qFatal("the check of the test file failed");
  report = outcome.report;
  window = new ReportWindow(nullptr, messages, picker);
  // The callback holds `this`, so the harness must stay where it is while the window lives.
  window->showReport(report, {[this](const std::filesystem::path& path) {
                       repaired << ToQString(path);
                     }});
  if (!QTest::qWaitForWindowActive(window))
    qFatal("the report window did not become active");
}

// The window refers to `messages` and `picker`, so it goes before the members do. If it has closed
// and deleted itself, the pointer is null and nothing happens.
ReportHarness::~ReportHarness() { delete window.data(); }

QTableView* ReportHarness::table() const {
  return window->findChild<QTableView*>(QStringLiteral("findingsTable"));
}

LineView* ReportHarness::line() const {
  return window->findChild<LineView*>(QStringLiteral("lineView"));
}

QString ReportHarness::place() const {
  return window->findChild<QLabel*>(QStringLiteral("placeText"))->text();
}

QPushButton* ReportHarness::button(const char* name) const {
  auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button) qFatal("no button %s", name);
  return button;
}

QString ReportHarness::cell(int row, ReportColumn column) const {
  return table()
      ->model()
      ->index(row, static_cast<int>(column))
      .data()
      .toString();
}

int ReportHarness::rowWith(ReportColumn column, const QString& text) const {
  for (int row = 0; row < table()->model()->rowCount(); ++row) {
    if (cell(row, column) == text) return row;
  }
  return -1;
}

void ReportHarness::clickRow(int row) const {
  QTableView* view = table();
  // `visualRect` is relative to the viewport, so a row out of sight must be scrolled in first or
  // the click would miss it.
  view->scrollTo(view->model()->index(row, 0));
  const QRect place = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

void ReportHarness::clickHeader(ReportColumn column) const {
  QHeaderView* header = table()->horizontalHeader();
  const int section = static_cast<int>(column);
  // Allows for sideways scrolling, and the middle keeps clear of the edges that resize a section.
  const QPoint centre(header->sectionViewportPosition(section) +
                          header->sectionSize(section) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace calvetor::testing
