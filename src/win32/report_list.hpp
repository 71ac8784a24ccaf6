#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <string>

#include "flow/report_table.hpp"

namespace calvetor {

// The table of findings: a list that holds no text of its own and asks the
// report's table for each cell as it is drawn, so that a report of
// hundreds of thousands of rows opens at once.
class ReportList {
 public:
  struct Handlers {
    std::function<void(std::size_t row)> chosen;
    std::function<void(ReportColumn column)> headerClicked;
  };

  ReportList(HWND parent, int id, Handlers handlers);
  ReportList(const ReportList&) = delete;
  ReportList& operator=(const ReportList&) = delete;

  HWND handle() const { return list_; }
  // The rows are read again from `table`, which must outlive the list or
  // be replaced before it goes; null forgets it.
  void show(const ReportTable* table);
  // Marks the row and scrolls to it without telling `chosen`.
  void select(std::size_t row);
  // Widths for the list's width at `dpi`: "Mensagem" takes what is left.
  void fitColumns(int width, UINT dpi);

  // The parent passes on the list's WM_NOTIFY; true when it was the list's.
  bool notify(NMHDR& header, LRESULT& result);

 private:
  void markSortColumn();
  void answerCell(NMLVDISPINFOW& request) const;

  HWND list_ = nullptr;
  int id_ = 0;
  Handlers handlers_;
  const ReportTable* table_ = nullptr;
  bool selecting_ = false;
};

}  // namespace calvetor
