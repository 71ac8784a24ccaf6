#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "flow/report_flow.hpp"
#include "win32/file_dialogs.hpp"
#include "win32/message_boxes.hpp"
#include "win32/report_window.hpp"

namespace calvetor {

// The main window's report windows, one a file: a report of a file whose
// window is open shows there.
class ReportWindows {
 public:
  ReportWindows(MessageBoxes& messages, FileDialogs& dialogs);
  ~ReportWindows();
  ReportWindows(const ReportWindows&) = delete;
  ReportWindows& operator=(const ReportWindows&) = delete;

  void show(HWND owner, std::shared_ptr<const FileReport> report,
            ReportActions actions);
  // The open window of `path`, or null.
  ReportWindow* find(const std::filesystem::path& path) const;
  std::size_t count() const { return windows_.size(); }

  // A message for one of the windows goes through its keys first. True
  // when it was taken.
  bool translateKeys(MSG& message);

 private:
  void forget(ReportWindow& window);

  MessageBoxes& messages_;
  FileDialogs& dialogs_;
  std::vector<std::unique_ptr<ReportWindow>> windows_;
};

}  // namespace calvetor
