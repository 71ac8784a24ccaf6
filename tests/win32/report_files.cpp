/*
 * Writes report files with known lines and works a window through the messages Windows itself
 * would send: a dropped file or a click on a column header. Further helpers read the list back as
 * rows, cell texts and sort arrows, so a test can compare what the user would see.
 */
#include "report_files.hpp"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

#include "check/valid_records.hpp"
#include "records/wide_text.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {

std::vector<std::string> LinesWithBadDate(bool withTotals) {
  std::vector<std::string> lines = ValidBody();
  lines[IndexOf(lines, "50")].replace(30, 8, "20240345");
  // The totals are added after the date is changed, so they are computed over the final lines.
  return withTotals ? WithTotals(lines) : lines;
}

void WriteLines(const std::filesystem::path& file,
                const std::vector<std::string>& lines) {
  WriteBytes(file, FileBytes(lines));
}

void DropFile(HWND window, const std::filesystem::path& file) {
  const std::wstring path = file.wstring();
  // The names follow the header, each ending in a NUL, and a NUL after the
  // last; the memory comes zeroed.
  const SIZE_T bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
  // GHND gives movable, zeroed memory. A path of 4 characters needs the header plus (4 + 2) * 2 =
  // 12 bytes.
  const HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // An offset from the start of the structure, not a pointer: the names begin right behind the
  // header.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(path.begin(), path.end(),
            reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(drop) +
                                       sizeof(DROPFILES)));
  GlobalUnlock(memory);
  // The window lets the memory go (DragFinish).
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

std::string CellText(HWND list, int row, ReportColumn column) {
  // Longer texts are cut to 1023 characters and the NUL.
  wchar_t text[1024] = {};
  ListView_GetItemText(list, row, static_cast<int>(column), text, 1024);
  return Narrow(text);
}

int RowCount(HWND list) { return ListView_GetItemCount(list); }

int ChosenRow(HWND list) {
  // Searching from -1 includes the first row; the result is -1 when no row is selected.
  return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void ClickHeader(HWND list, ReportColumn column) {
  NMLISTVIEW click{};
  click.hdr.hwndFrom = list;
  click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
  click.hdr.code = LVN_COLUMNCLICK;
  click.iItem = -1;
  click.iSubItem = static_cast<int>(column);
  // A list reports header clicks to its parent, so the message goes there and the list itself is
  // not clicked.
  SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom,
               reinterpret_cast<LPARAM>(&click));
}

int SortMark(HWND list, ReportColumn column) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  Header_GetItem(ListView_GetHeader(list), static_cast<int>(column), &item);
  // Gives 0 when the column carries no arrow.
  return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
}

}  // namespace calvetor::testing
