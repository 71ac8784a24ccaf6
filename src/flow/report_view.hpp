#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "flow/message_style.hpp"
#include "flow/report_table.hpp"

namespace calvetor {

// The line of the finding chosen, as the line view draws it.
struct LineDisplay {
  std::string place;  // "Linha 12, registro 54, campo CFOP, colunas 28-31"
  // One character per column (UTF-8), or a note when the line is unknown.
  std::string cells;
  bool known = false;
  // The columns of the field at fault, 1-based; 0 when none.
  std::uint16_t firstColumn = 0;
  std::uint16_t lastColumn = 0;
};

// What a report window needs of its toolkit. Texts are UTF-8. Every call
// comes from the thread that draws the windows.
class ReportView {
 public:
  virtual ~ReportView() = default;

  virtual void setTitle(const std::string& title) = 0;
  virtual void setSummary(const std::string& text) = 0;
  // The rows changed (the table opened or was sorted): the view reads them
  // again from `table`, which outlives it; the sort mark goes on the
  // table's sort column unless it is sorted by default.
  virtual void showRows(const ReportTable& table) = 0;
  // Marks the row chosen and scrolls it into view, without telling the
  // flow back.
  virtual void selectRow(std::size_t row) = 0;
  virtual void showLine(const LineDisplay& line) = 0;
  virtual void enableRepair(bool enabled) = 0;

  // The modal save dialog, offering CSV and text files, starting at
  // `suggested`; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> pickSaveFile(
      const std::string& title, const std::filesystem::path& suggested) = 0;
  virtual void showMessage(const std::string& text, MessageStyle style) = 0;
  // Closes the report window; the flow is gone after it.
  virtual void closeReport() = 0;
};

}  // namespace calvetor
