#pragma once
// The main window, active on the offscreen platform, for tests of what the operator
// does: files in a temp folder, drops as Qt delivers them, clicks, menus, colours.

#include <QColor>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

#include "framework/TextArea.h"
#include "tests/support/MainWindow.h"
#include "tests/support/MonitorLines.h"

class QMenu;
class QPlainTextEdit;
class QWidget;

// The program's file types are registered before its window is made, as at start-up.
struct FileTypesRegistered {
  FileTypesRegistered();
};

class OperatorRig : private FileTypesRegistered, public MainWindowRig {
 public:
  OperatorRig();

  Ref<TextArea> DropArea() const { return window->DropFileArea(); }
  Ref<TextArea> Monitor() const { return window->TelegramBox(); }
  QPlainTextEdit* Edit(const Ref<TextArea>& area) const;

  // A file of exactly these bytes in the temp folder; its path.
  String File(const char* name, const std::string& bytes);
  String PathOf(const char* name) const { return String(dir.filePath(name).toStdString()); }

  // Drags the data over the drop area and drops it, through Qt's drag and drop events
  // and to the widget that Qt would give them; true when the drop was taken.
  bool Drop(const QList<QUrl>& files, const QString& text = QString());
  bool DropFiles(std::initializer_list<String> paths);

  // The colour of every character of the area's text; invalid when they differ or there are none.
  QColor TextColor(const Ref<TextArea>& area) const;

  void Click(const Ref<RectControl>& control) const;
  // The pointer leaves the control.
  void Leave(const Ref<RectControl>& control) const;
  bool HasFocus(const Ref<RectControl>& control) const;

  // Asks for the area's contextual menu as a right click does; the menu shown, or null.
  QMenu* ContextMenu(const Ref<TextArea>& area) const;

  std::vector<MonitorLine> Lines() const { return MonitorLines(Monitor()); }

  QTemporaryDir dir;
};

// What the drop area shows after a file failed the check.
inline const std::string kErrorText = "Error: file not recognized as a valid telegram text file";
