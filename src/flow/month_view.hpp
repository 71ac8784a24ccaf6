#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/message_style.hpp"
#include "flow/report_flow.hpp"

namespace calvetor {

// The three folders of the "Agrupar pastas" window, from top to bottom.
enum class MonthFolderBox { Origins, Secondaries, Destination };

inline constexpr std::array<std::string_view, 3> kMonthFolderLabels = {
    "Pasta dos arquivos origem", "Pasta dos arquivos secundários",
    "Pasta de destino"};

// The controls that take clicks only between runs, besides the table.
enum class MonthControl {
  OriginsBox,
  SecondariesBox,
  DestinationBox,
  BrowseOrigins,
  BrowseSecondaries,
  BrowseDestination,
  ExcludedList,
  Record51Box,
  Execute,
  ShowReport,
  SaveReport,
  Close,
};
inline constexpr std::size_t kMonthControlCount = 12;

inline constexpr std::string_view kMonthWindowTitle = "Agrupar pastas";
inline constexpr std::string_view kMonthRecord51Caption =
    "Gravar também a cópia sem registro 51";
inline constexpr std::string_view kMonthExcludedCaption =
    "Com exceção do Registro :";

// The table's columns, in order.
inline constexpr std::size_t kMonthColumnCount = 6;
inline constexpr std::array<std::string_view, kMonthColumnCount>
    kMonthColumnTitles = {"Empresa", "CNPJ",       "Período",
                          "Origem",  "Secundário", "Situação"};

using MonthCells = std::array<std::string, kMonthColumnCount>;

// What the "Agrupar pastas" window needs of its toolkit. Texts are UTF-8.
// Every call but postToUiThread comes from the thread that draws it.
class MonthView {
 public:
  virtual ~MonthView() = default;

  virtual std::string folderText(MonthFolderBox box) = 0;
  virtual void setFolderText(MonthFolderBox box, const std::string& text) = 0;
  virtual void setExcludedEntries(const std::vector<std::string>& entries,
                                  std::size_t chosen) = 0;
  virtual std::string excludedEntry() = 0;
  virtual bool record51CopyWanted() = 0;
  virtual void enableControl(MonthControl control, bool enabled) = 0;
  virtual void setBusyPointer(bool busy) = 0;

  // The rows changed: the view shows them all again, none chosen.
  virtual void showRows(const std::vector<MonthCells>& rows) = 0;
  virtual void setSummary(const std::string& text) = 0;

  // The modal folder dialog, starting at `start`; nullopt on cancel.
  virtual std::optional<std::filesystem::path> pickFolder(
      const std::string& title, const std::filesystem::path& start) = 0;
  // The modal save dialog for a CSV file; nullopt on cancel.
  virtual std::optional<std::filesystem::path> pickSaveFile(
      const std::string& title, const std::filesystem::path& suggested) = 0;
  virtual void showMessage(const std::string& text, MessageStyle style) = 0;
  // Opens the report window of a merged file, as the main window's.
  virtual void showReport(std::shared_ptr<const FileReport> report,
                          ReportActions actions) = 0;

  // The progress box, modal over this window and never waited on, whose
  // "Cancelar" calls MonthFlow::cancelRun. Called again to update it.
  virtual void showProgress(const std::string& text, int percent) = 0;
  virtual void hideProgress() = 0;
  // Runs `task` on the window's thread once that thread is free; the one
  // call that comes from the job's thread.
  virtual void postToUiThread(std::function<void()> task) = 0;
  // Closes the window; the flow is gone after it.
  virtual void closeMonth() = 0;
};

}  // namespace calvetor
