#pragma once

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "recording_message_sink.hpp"
#include "scripted_file_picker.hpp"
#include "test_settings.hpp"
#include "qt/main_window.hpp"

namespace calvetor::testing {

// What the user sees of the window's state: the pointer and the buttons.
struct WindowRow {
  bool busyPointer;
  bool executarEnabled;
  bool novoEnabled;
  bool fecharEnabled;
  bool excluirVisible;
};

inline constexpr WindowRow kRowReady{false, true, true, true, false};
inline constexpr WindowRow kRowDestinationRefused{false, true, false, false,
                                                  false};
inline constexpr WindowRow kRowSucceeded{false, false, true, true, true};
inline constexpr WindowRow kRowFailed{false, false, true, true, false};

// Readable in a QCOMPARE failure.
QString Describe(const WindowRow& row);

// A folder that exists: the dialogs leave a folder that is gone for the
// home folder.
inline const QString kDialogFolder = QDir::tempPath();

// A fixed text of the flow, as the window shows it.
inline QString Q(std::string_view text) { return QString::fromUtf8(text); }

// The main window, shown and active, with recording stand-ins for its
// message boxes and file dialogs.
class WindowHarness {
 public:
  // A written file is not checked unless `checkWritten`: the fixed
  // messages are compared whole.
  explicit WindowHarness(const QString& dialogFolder = kDialogFolder,
                         RunSetup setup = {}, bool checkWritten = false);

  QPushButton* button(const char* name) const;
  QLineEdit* box(const char* name) const;
  QComboBox* list() const;

  // Clicks a "Procurar" button; the dialog answers with `path`, or is
  // cancelled when `path` is empty.
  void pickOrigin(const QString& path);
  void pickSecondary(const QString& path);
  // Types into the destination box, replacing what it held.
  void typeDestinationName(const QString& name);
  // Clicks and, when the click started a run, lets the window's events go
  // on until the run has ended and its outcome is shown.
  void click(const char* buttonName);
  // Only clicks: a run it starts is still working on return.
  void startClick(const char* buttonName);
  // Lets the window's events go on until no run works; false after a
  // minute, which only a run that never ends takes.
  bool waitForRunEnd();

  WindowRow row() const;
  // The object name of the control with the focus, or "(none)".
  QString focusName() const;

  TestSettings settings;  // first: the window may write into them
  RecordingMessageSink messages;
  ScriptedFilePicker picker;
  MainWindow window;
};

}  // namespace calvetor::testing
