// The start-up sequence and the way out: the order of the steps, the application's menu
// bar on the main window, and what ends the process with which status.
#include "app/Startup.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MenuBar1.h"
#include "framework/FileType.h"
#include "framework/Mutex.h"
#include "framework/MsgBox.h"
#include "framework/Quit.h"
#include "framework/Runtime.h"
#include "framework/Startup.h"
#include "framework/Window.h"
#include "tests/support/ChildProcess.h"

namespace {

// What start-up had done when the first window began to be built.
struct BeforeTheWindow : QObject {
  bool seen = false, fileTypeRegistered = false, appWithMenuBar = false;
  bool eventFilter(QObject* receiver, QEvent*) override {
    if (!seen && receiver->isWidgetType() && !static_cast<QWidget*>(receiver)->parentWidget()) {
      seen = true;
      fileTypeRegistered = !RegisteredFileType("special/any").IsNil();
      appWithMenuBar = _GetAppObject() && _GetAppObject()->MenuBar();
    }
    return false;
  }
};

QMainWindow* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QMainWindow*>(widget)) return window;
  return nullptr;
}

QAction* Command(QMainWindow* window, const QString& text) {
  for (QAction* action : window->findChildren<QAction*>())
    if (action->text() == text && !action->menu()) return action;
  return nullptr;
}

// The process after _Main as the executable ends it.
[[noreturn]] void EndAsTheProgramDoes() {
  _ReleaseModuleObjects();
  std::exit(_RuntimeShutdown());
}

}  // namespace

TEST(Startup, RegistersTheFileTypeAndTheAppWithItsMenuBarBeforeTheWindow) {
  BeforeTheWindow probe;
  qApp->installEventFilter(&probe);
  _Startup();
  qApp->removeEventFilter(&probe);
  ASSERT_TRUE(probe.seen);
  EXPECT_TRUE(probe.fileTypeRegistered);
  EXPECT_TRUE(probe.appWithMenuBar);

  ASSERT_EQ(RegisteredFileTypes().size(), 1u);
  Ref<FileType> type = RegisteredFileTypes()[0];
  EXPECT_TRUE(type == FileTypes1::pSpecialAny);
  EXPECT_EQ(type->Name(), "special/any");
  EXPECT_EQ(type->Extensions() + type->MacType() + type->MacCreator(), "");
  EXPECT_TRUE(App()->MenuBar() == MenuBar1());
  EXPECT_TRUE(_PluginEntrypoints().empty());
  EXPECT_FALSE(_QuitRequested());
}

TEST(Startup, TheMainWindowShowsTheMenuBarWithItsMenusHidden) {
  _Startup();
  QMainWindow* window = MainWindow();
  ASSERT_NE(window, nullptr);
  QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  EXPECT_FALSE(menus[0]->isVisible());
  EXPECT_FALSE(menus[1]->isVisible());
  ASSERT_NE(menus[0]->menu(), nullptr);
  ASSERT_NE(menus[1]->menu(), nullptr);
  ASSERT_EQ(menus[0]->menu()->actions().size(), 1);
  ASSERT_EQ(menus[1]->menu()->actions().size(), 2);
  struct {
    QAction* action;
    const char* text;
    QKeySequence keys;
  } commands[] = {{menus[0]->menu()->actions()[0], "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                  {menus[1]->menu()->actions()[0], "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                  {menus[1]->menu()->actions()[1], "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)}};
  for (const auto& c : commands) {
    EXPECT_EQ(c.action->text(), c.text);
    EXPECT_EQ(c.action->shortcut(), c.keys) << c.text;
  }
}

TEST(Startup, ARefusedCopyOpensNoWindowAndLeavesThePortAlone) {
  Mutex first("test_Startup");  // the lock of a copy that runs
  ASSERT_TRUE(first.TryEnter());
  int boxes = 0;
  SetMsgBoxHook([&](const String&, int, const String&) { return ++boxes, 1; });
  _Startup();
  SetMsgBoxHook(nullptr);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(_QuitRequested(), 0);
  EXPECT_EQ(_GetImplicitWindow("PLC_Window.PLC_Window"), nullptr);
  QMainWindow* window = MainWindow();
  EXPECT_TRUE(!window || !window->isVisible());
  QTcpServer port;
  EXPECT_TRUE(port.listen(QHostAddress::Any, 8000));
}

TEST(Startup, ControlQQuitsWithZeroWhileTheFileMenuIsHidden) {
  _Startup();
  QMainWindow* window = MainWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(_QuitRequested(), 0);
}

// Each of these runs its body in a process of its own, which ends as the program does.

TEST(Startup, QuitThroughTheFileMenuReleasesTheLockAndEndsTheProcessWithZero) {
  if (InTestChild()) {
    QTimer::singleShot(0, [] { Command(MainWindow(), "&Quit")->trigger(); });
    _Main();
    // The application's Close event has released the lock, while the App still lives.
    Mutex probe("test_Startup");
    if (!probe.TryEnter()) std::exit(2);
    probe.Leave();
    EndAsTheProgramDoes();
  }
  ChildEnded ended = RunTestChild({});
  EXPECT_EQ(ended.status, 0) << ended.output;
  EXPECT_EQ(ended.output.find("Unhandled"), std::string::npos) << ended.output;
}

namespace {
size_t Occurrences(const std::string& text, const std::string& find) {
  size_t count = 0;
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + 1)) ++count;
  return count;
}
}  // namespace

TEST(Startup, AnExceptionEscapingTheEventLoopIsReportedOnceAndEndsWithOne) {
  if (InTestChild()) {
    QTimer::singleShot(0, [] { runtime::Guarded([] { throw NilObjectException(); }); });
    _Main();
    EndAsTheProgramDoes();
  }
  ChildEnded ended = RunTestChild({});
  EXPECT_EQ(ended.status, 1) << ended.output;
  EXPECT_EQ(Occurrences(ended.output, "Unhandled exception: NilObjectException\n"), 1) << ended.output;
  EXPECT_EQ(Occurrences(ended.output, "Unhandled"), 1) << ended.output;
}

TEST(Startup, AnExceptionDuringStartUpIsReportedAndTheLoopNeverRuns) {
  if (InTestChild()) {
    // The guard's message box fails: the exception leaves start-up.
    SetMsgBoxHook([](const String&, int, const String&) -> int { throw NilObjectException(); });
    Mutex held("test_Startup");
    held.TryEnter();
    QTimer::singleShot(0, [] { std::fprintf(stderr, "the event loop ran\n"); });
    _Main();
    EndAsTheProgramDoes();
  }
  ChildEnded ended = RunTestChild({});
  EXPECT_EQ(ended.status, 1) << ended.output;
  EXPECT_EQ(Occurrences(ended.output, "Unhandled exception: NilObjectException\n"), 1) << ended.output;
  EXPECT_EQ(ended.output.find("the event loop ran"), std::string::npos) << ended.output;
}
