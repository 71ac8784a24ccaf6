/*
 * Builds the report window's widgets, passes the user's actions to the current ReportFlow, and
 * replaces that flow when another report is shown. The flow answers through the ReportView
 * methods, which fill the same widgets. The widgets must exist before the handlers are connected,
 * and flow_ stays null until the first showReport, which sets it before it shows the window.
 */
#include "qt/report_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "flow/report_texts.hpp"
#include "qt/line_view.hpp"
#include "qt/report_table_model.hpp"

namespace calvetor {

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

ReportWindow::ReportWindow(QWidget* owner, MessageSink& messages,
                           FilePicker& picker)
    : QWidget(owner, Qt::Window), messages_(messages), picker_(picker) {
  // Closing destroys the window, so it must be created with new, and a pointer kept to it
  // elsewhere does not outlive the close.
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  connectHandlers();
  // Wide enough for the whole line at first.
  const int wide = line_->sizeHint().width() + 2 * lineArea_->frameWidth() +
                   layout()->contentsMargins().left() +
                   layout()->contentsMargins().right();
  // The line decides the width only when, with its frame and margins, it needs more than 1000
  // pixels.
  resize(std::max(1000, wide), 600);
}

ReportWindow::~ReportWindow() {
  // The table the model reads goes with the flow, before the widgets.
  table_->setModel(nullptr);
}

void ReportWindow::buildControls() {
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summaryText"));
  summary_->setWordWrap(true);
  // Without this QLabel guesses whether a text is markup, and a "<" in it could change what is
  // shown.
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The first thing to read: how bad the file is and what can be done.
  QFont larger = summary_->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.15);
  summary_->setFont(larger);

  model_ = new ReportTableModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("findingsTable"));
  // This also creates the selection model that connectHandlers listens to. Setting a model again
  // later would bring a new selection model, and the choice of a row would no longer reach the
  // flow.
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  // Rows of one height need no measuring, however many there are.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(
      table_->fontMetrics().height() + 6);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  // Section -1 means no column carries the sort mark, as when the table is in its default order.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setHighlightSections(false);
  sizeColumns();

  place_ = new QLabel(this);
  place_->setObjectName(QStringLiteral("placeText"));
  place_->setTextFormat(Qt::PlainText);
  QFont bold = place_->font();
  bold.setBold(true);
  place_->setFont(bold);

  // Created without a parent because setWidget below hands it to the scroll area, which then owns
  // it.
  line_ = new LineView;
  line_->setObjectName(QStringLiteral("lineView"));
  lineArea_ = new QScrollArea(this);
  lineArea_->setObjectName(QStringLiteral("lineArea"));
  lineArea_->setWidget(line_);
  lineArea_->setWidgetResizable(true);
  // The viewport is what changes size with the window, so eventFilter watches it and not the area
  // around it. The filter uses line_ as well, which is already in place here.
  lineArea_->viewport()->installEventFilter(this);
  lineArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lineArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tall enough for the line with the scroll bar under it, shown or not.
  lineArea_->setFixedHeight(
      line_->sizeHint().height() +
      lineArea_->horizontalScrollBar()->sizeHint().height() +
      2 * lineArea_->frameWidth());

  repair_ = new QPushButton(Text(kReportRepairButton), this);
  repair_->setObjectName(QStringLiteral("repairButton"));
  save_ = new QPushButton(Text(kReportSaveButton), this);
  save_->setObjectName(QStringLiteral("saveButton"));
  close_ = new QPushButton(Text(kReportCloseButton), this);
  close_->setObjectName(QStringLiteral("closeButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(repair_);
  buttons->addWidget(save_);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  // The table alone has a stretch factor, so it takes the height left over while the line's area
  // keeps its fixed one.
  layout->addWidget(table_, 1);
  layout->addSpacing(4);
  layout->addWidget(place_);
  layout->addWidget(lineArea_);
  layout->addLayout(buttons);
}

// Widths come from each column's title and a sample text, not from the rows, so the cost is the
// same for ten findings or 200.000. With digits 7 pixels wide in both fonts, a title of 40 and a
// sample of 50 give 40 + 21 = 61 and 50 + 14 = 64, and the column gets 64.
void ReportWindow::sizeColumns() {
  QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics cells = table_->fontMetrics();
  const QFontMetrics titles = header->fontMetrics();
  // Room for the cell's margins, and beside a title for the sort mark.
  const int padding = 2 * cells.horizontalAdvance(QLatin1Char('0'));
  const int markRoom = 3 * titles.horizontalAdvance(QLatin1Char('0'));
  for (std::size_t section = 0; section < kReportColumnCount; ++section) {
    const auto column = static_cast<ReportColumn>(section);
    // This column is stretched over the remaining width after the loop, so a size set here would
    // be lost.
    if (column == ReportColumn::Message) continue;
    const int title =
        titles.horizontalAdvance(Text(ReportColumnTitle(column))) + markRoom;
    const int cell =
        cells.horizontalAdvance(Text(ReportColumnSample(column))) + padding;
    header->resizeSection(static_cast<int>(section), std::max(title, cell));
  }
  header->setSectionResizeMode(static_cast<int>(ReportColumn::Message),
                               QHeaderView::Stretch);
}

void ReportWindow::connectHandlers() {
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged,
          this, [this](const QModelIndex& current) {
            // The current index is invalid when no row is current, and its row of -1 would turn
            // into a huge number in the cast.
            if (selectingForFlow_ || !flow_ || !current.isValid()) return;
            flow_->chooseRow(static_cast<std::size_t>(current.row()));
          });
  // The view's own sorting is not switched on: a click only reports its column, and the flow
  // decides the order.
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) {
            if (flow_) flow_->sortBy(static_cast<ReportColumn>(section));
          });
  // These handlers use flow_ without a test, so the window must not be shown by any way that skips
  // showReport.
  connect(repair_, &QPushButton::clicked, this, [this] { flow_->repair(); });
  connect(save_, &QPushButton::clicked, this, [this] { flow_->saveReport(); });
  connect(close_, &QPushButton::clicked, this, [this] { flow_->close(); });
  // A plain QWidget does not close on Escape as a QDialog does. The shortcut works whichever of
  // the window's controls has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { flow_->close(); });
}

void ReportWindow::showReport(std::shared_ptr<const FileReport> report,
                              ReportActions actions) {
  // The flow shown before goes only once the new one holds the table the
  // model reads.
  auto shown = std::make_unique<ReportFlow>(*this, std::move(report),
                                            std::move(actions));
  // flow_ must already be the new flow when open() runs, since signals from the widgets are passed
  // on through flow_. From here `shown` holds the old flow, or null the first time.
  std::swap(shown, flow_);
  flow_->open();
  shown.reset();
  show();
  // show() does nothing for a window already visible, perhaps behind others; these two calls bring
  // it forward.
  raise();
  activateWindow();
}

}  // namespace calvetor
