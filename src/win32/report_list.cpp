#include "win32/report_list.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "records/wide_text.hpp"
#include "win32/window_class.hpp"

namespace calvetor {

namespace {

// At 96 DPI, in pixels: the narrowest "Mensagem", and the room of a
// cell's margins and of a title's sort mark.
constexpr int kNarrowestMessage = 220;
constexpr int kCellPadding = 16;
constexpr int kSortMarkRoom = 24;

}  // namespace

// Made with no size and no rows: the parent places it and calls fitColumns, and show brings the
// rows.
ReportList::ReportList(HWND parent, int id, Handlers handlers)
    : id_(id), handlers_(std::move(handlers)) {
  // LVS_OWNERDATA makes the list virtual and has to be given at creation. LVS_SHOWSELALWAYS keeps
  // the chosen row marked while the focus is on another control.
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT |
                              LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                          0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  ListView_SetExtendedListViewStyle(
      list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  for (std::size_t column = 0; column < kReportColumnCount; ++column) {
    // A named string, because pszText wants a writable pointer; the control copies the text during
    // the insert.
    std::wstring title = Widen(kReportColumnTitles[column]);
    LVCOLUMNW added{};
    added.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    added.fmt = LVCFMT_LEFT;
    added.cx = 80;
    added.pszText = title.data();
    ListView_InsertColumn(list_, static_cast<int>(column), &added);
  }
}

// table_ is set before the count, since the list may ask for cells as soon as it has rows. Null
// leaves it with none.
void ReportList::show(const ReportTable* table) {
  table_ = table;
  const int rows = table ? static_cast<int>(table->rowCount()) : 0;
  // The rows are new: nothing of the old ones stays chosen.
  selecting_ = true;
  // Item -1 stands for all the items.
  ListView_SetItemState(list_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  selecting_ = false;
  ListView_SetItemCountEx(list_, rows, 0);
  markSortColumn();
  InvalidateRect(list_, nullptr, TRUE);
}

// The row is one of the table shown, in its present order. The flag is up for the whole change,
// because LVN_ITEMCHANGED arrives inside these calls.
void ReportList::select(std::size_t row) {
  selecting_ = true;
  const int item = static_cast<int>(row);
  ListView_SetItemState(list_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list_, item, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list_, item, FALSE);
  selecting_ = false;
}

void ReportList::fitColumns(int width, UINT dpi) {
  // Each column as wide as its sample or its title, in the list's font.
  std::array<int, kReportColumnCount> widths{};
  int fixed = 0;
  for (std::size_t column = 0; column < kReportColumnCount; ++column) {
    const auto which = static_cast<ReportColumn>(column);
    if (which == ReportColumn::Message) continue;
    const std::wstring sample = Widen(ReportColumnSample(which));
    const std::wstring title = Widen(ReportColumnTitle(which));
    widths[column] = std::max(ListView_GetStringWidth(list_, sample.c_str()) +
                                  Scaled(kCellPadding, dpi),
                              ListView_GetStringWidth(list_, title.c_str()) +
                                  Scaled(kSortMarkRoom, dpi));
    fixed += widths[column];
  }
  widths[static_cast<std::size_t>(ReportColumn::Message)] =
      std::max(Scaled(kNarrowestMessage, dpi),
               width - fixed - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) -
                   Scaled(6, dpi));
  for (std::size_t column = 0; column < kReportColumnCount; ++column) {
    ListView_SetColumnWidth(list_, static_cast<int>(column), widths[column]);
  }
}

void ReportList::markSortColumn() {
  const HWND header = ListView_GetHeader(list_);
  for (std::size_t column = 0; column < kReportColumnCount; ++column) {
    HDITEMW item{};
    // Only the format is read and written back, so the title and width stay. Each column is
    // visited, to clear the arrow of the previous sort.
    item.mask = HDI_FORMAT;
    Header_GetItem(header, static_cast<int>(column), &item);
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    // The default order shows no arrow at all.
    if (table_ && !table_->sortedByDefault() &&
        static_cast<std::size_t>(table_->sortColumn()) == column)
      item.fmt |= table_->descending() ? HDF_SORTDOWN : HDF_SORTUP;
    Header_SetItem(header, static_cast<int>(column), &item);
  }
}

void ReportList::answerCell(NMLVDISPINFOW& request) const {
  LVITEMW& item = request.item;
  // The list may ask for something other than text, and then there is no buffer to fill.
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  // A cell outside the table is answered with an empty text rather than whatever the buffer held.
  item.pszText[0] = L'\0';
  if (!table_ || item.iItem < 0 ||
      static_cast<std::size_t>(item.iItem) >= table_->rowCount() ||
      item.iSubItem < 0 ||
      static_cast<std::size_t>(item.iSubItem) >= kReportColumnCount)
    return;
  // Text too long for the buffer is cut: with cchTextMax at 260, 259 characters and the terminator
  // fit.
  const std::wstring text =
      Widen(table_->cellText(static_cast<std::size_t>(item.iItem),
                             static_cast<ReportColumn>(item.iSubItem)));
  // Into the list's own buffer: it keeps no pointer of ours.
  lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
}

bool ReportList::notify(NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != list_) return false;
  result = 0;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      // The cast holds because each of these structures begins with its NMHDR; the code tells
      // which one it is.
      answerCell(reinterpret_cast<NMLVDISPINFOW&>(header));
      return true;
    case LVN_COLUMNCLICK: {
      const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
      if (click.iSubItem >= 0 &&
          static_cast<std::size_t>(click.iSubItem) < kReportColumnCount &&
          handlers_.headerClicked)
        handlers_.headerClicked(static_cast<ReportColumn>(click.iSubItem));
      return true;
    }
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      // This notification also comes for focus changes and for rows losing the selection; only a
      // row going from unselected to selected counts. For a change to all items at once, iItem is
      // -1.
      const bool nowChosen = (change.uNewState & LVIS_SELECTED) &&
                             !(change.uOldState & LVIS_SELECTED);
      if (nowChosen && !selecting_ && change.iItem >= 0 && handlers_.chosen)
        handlers_.chosen(static_cast<std::size_t>(change.iItem));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace calvetor
