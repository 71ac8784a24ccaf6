// The "Agrupar pastas" window's controls and their signals.

#include "qt/month_window.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace calvetor {
namespace {

// A string_view need not end in a null character, so its length is passed explicitly.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MonthWindow::MonthWindow(QWidget* owner, MessageSink& messages,
                         FilePicker& picker, OpenReport openReport,
                         ReportActionsFor actionsFor, RunSetup setup)
    : QWidget(owner, Qt::Window),
      messages_(messages),
      picker_(picker),
      openReport_(std::move(openReport)) {
  // An accepted close destroys the window, so it must be created with new, and whoever keeps a
  // pointer to it must expect it to go.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Text(kMonthWindowTitle));
  buildControls();
  // The flow receives this window as its view, so the controls must already exist. open() is a
  // separate step because the signal handlers reach the flow through flow_, which has to be
  // assigned before anything can trigger them.
  flow_ = std::make_unique<MonthFlow>(*this, std::move(actionsFor),
                                      std::move(setup));
  flow_->open();
}

// The flow was given this window as its view, so it goes first, while the overrides and the
// widgets still work. The child widgets are deleted later, by the QWidget base.
MonthWindow::~MonthWindow() { flow_.reset(); }

void MonthWindow::buildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* folders = new QGridLayout;
  for (std::size_t i = 0; i < folders_.size(); ++i) {
    const auto row = static_cast<int>(i);
    auto* label = new QLabel(Text(kMonthFolderLabels[i]), this);
    folders_[i] = new QLineEdit(this);
    // The buddy link lets a shortcut letter in the label move the focus to its box.
    label->setBuddy(folders_[i]);
    auto* browse = new QPushButton(QStringLiteral("Procurar"), this);
    folders->addWidget(label, row, 0);
    folders->addWidget(folders_[i], row, 1);
    folders->addWidget(browse, row, 2);
    // The three box controls must have consecutive values, in the order of the labels and of
    // MonthFolderBox, and so must the three browse buttons. For i = 2 the box lands at OriginsBox
    // + 2 and its button at BrowseOrigins + 2.
    controls_[static_cast<std::size_t>(MonthControl::OriginsBox) + i] =
        folders_[i];
    controls_[static_cast<std::size_t>(MonthControl::BrowseOrigins) + i] =
        browse;
    const auto box = static_cast<MonthFolderBox>(i);
    // editingFinished comes on Enter or when the focus leaves, not at each keystroke. Setting the
    // text from code does not emit it, so setFolderText does not call back into the flow.
    connect(folders_[i], &QLineEdit::editingFinished, this,
            [this] { flow_->folderChanged(); });
    connect(browse, &QPushButton::clicked, this,
            [this, box] { flow_->browse(box); });
  }
  layout->addLayout(folders);

  auto* options = new QHBoxLayout;
  options->addWidget(new QLabel(Text(kMonthExcludedCaption), this));
  excluded_ = new QComboBox(this);
  options->addWidget(excluded_);
  record51_ = new QCheckBox(Text(kMonthRecord51Caption), this);
  options->addSpacing(16);
  options->addWidget(record51_);
  options->addStretch();
  layout->addLayout(options);
  controls_[static_cast<std::size_t>(MonthControl::ExcludedList)] = excluded_;
  controls_[static_cast<std::size_t>(MonthControl::Record51Box)] = record51_;

  table_ = new QTableWidget(0, static_cast<int>(kMonthColumnCount), this);
  QStringList titles;
  for (const std::string_view title : kMonthColumnTitles) titles << Text(title);
  table_->setHorizontalHeaderLabels(titles);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One whole row at a time, so selectedRows() below holds at most one index.
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    const auto chosen = table_->selectionModel()->selectedRows();
    // The row number is the position in the vector last given to showRows, as the table is never
    // sorted here. An empty selection reaches the flow as nullopt.
    flow_->chooseRow(chosen.isEmpty()
                         ? std::nullopt
                         : std::optional<std::size_t>(chosen.front().row()));
  });
  // The stretch factor gives the table the spare height when the window grows.
  layout->addWidget(table_, 1);
  summary_ = new QLabel(this);
  layout->addWidget(summary_);

  auto* buttons = new QHBoxLayout;
  const std::array<std::pair<MonthControl, const char*>, 4> clicks = {{
      {MonthControl::Execute, "&Executar"},
      {MonthControl::ShowReport, "&Ver relatório"},
      {MonthControl::SaveReport, "&Salvar relatório…"},
      {MonthControl::Close, "&Fechar"},
  }};
  buttons->addStretch();
  for (const auto& [which, caption] : clicks) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    buttons->addWidget(button);
    controls_[static_cast<std::size_t>(which)] = button;
    // The lambda copies which, since the loop's binding is gone by the time the button is clicked.
    connect(button, &QPushButton::clicked, this, [this, which] {
      switch (which) {
        case MonthControl::Execute:
          flow_->execute();
          break;
        case MonthControl::ShowReport:
          flow_->showReport();
          break;
        case MonthControl::SaveReport:
          flow_->saveReport();
          break;
        // Only Close gets here, as the other three entries of clicks have their own cases. A
        // button added to that list without a case would close the window.
        default:
          flow_->close();
      }
    });
  }
  layout->addLayout(buttons);
  resize(900, 480);
}

QWidget* MonthWindow::control(MonthControl which) const {
  return controls_[static_cast<std::size_t>(which)];
}

QLineEdit* MonthWindow::folderBox(MonthFolderBox box) const {
  return folders_[static_cast<std::size_t>(box)];
}

void MonthWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open and so also holds off its deletion on close, which
  // would destroy the flow in the middle of its run. The null test covers a close arriving while
  // there is no flow.
  if (flow_ && flow_->runInProgress()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace calvetor
