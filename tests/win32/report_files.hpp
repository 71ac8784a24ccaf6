#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/report_table.hpp"
#include "win32/report_window.hpp"

namespace calvetor::testing {

// A valid file with the date of its 50 out of the calendar (columns
// 31-38), closed by its 90 lines or, when `withTotals` is false, without
// them: an error "Corrigir" mends.
std::vector<std::string> LinesWithBadDate(bool withTotals = true);
void WriteLines(const std::filesystem::path& file,
                const std::vector<std::string>& lines);

// Drops `file` on `window` as Explorer does.
void DropFile(HWND window, const std::filesystem::path& file);

// The text the list shows in a cell, read through the list itself.
std::string CellText(HWND list, int row, ReportColumn column);
int RowCount(HWND list);
// The row chosen, or -1.
int ChosenRow(HWND list);
// A click on a column's header, as the list tells its window of it.
void ClickHeader(HWND list, ReportColumn column);
// The header's sort arrow on `column`: HDF_SORTUP, HDF_SORTDOWN or 0.
int SortMark(HWND list, ReportColumn column);

}  // namespace calvetor::testing
