// The start-up sequence and the way out: the order of the steps, the application's menu
// bar on the main window, and what ends the process with which status.
#include "app/Startup.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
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

// This test program run again for one child test alone; its exit status and errors.
struct Ended {
  int status;
  QString errors;
};
Ended RunChild(const QString& test) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("STARTUP_CHILD", "1");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
  child.waitForFinished(60000);
  return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
          QString::fromUtf8(child.readAllStandardError())};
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

TEST(Startup, QuitThroughTheFileMenuReleasesTheLockAndEndsTheProcessWithZero) {
  Ended ended = RunChild("StartupChild.ChoosesQuit");
  EXPECT_EQ(ended.status, 0) << ended.errors.toStdString();
  EXPECT_FALSE(ended.errors.contains("Unhandled")) << ended.errors.toStdString();
}

TEST(Startup, AnExceptionEscapingTheEventLoopIsReportedOnceAndEndsWithOne) {
  Ended ended = RunChild("StartupChild.ThrowsInTheEventLoop");
  EXPECT_EQ(ended.status, 1) << ended.errors.toStdString();
  EXPECT_EQ(ended.errors.count("Unhandled exception: NilObjectException\n"), 1) << ended.errors.toStdString();
  EXPECT_EQ(ended.errors.count("Unhandled"), 1);
}

TEST(Startup, AnExceptionDuringStartUpIsReportedAndTheLoopNeverRuns) {
  Ended ended = RunChild("StartupChild.ThrowsDuringStartUp");
  EXPECT_EQ(ended.status, 1) << ended.errors.toStdString();
  EXPECT_EQ(ended.errors.count("Unhandled exception: NilObjectException\n"), 1) << ended.errors.toStdString();
  EXPECT_FALSE(ended.errors.contains("the event loop ran"));
}

// The bodies that the tests above run in a process of their own.

TEST(StartupChild, ChoosesQuit) {
  if (!std::getenv("STARTUP_CHILD")) GTEST_SKIP() << "runs as a child of the test above";
  QTimer::singleShot(0, [] { Command(MainWindow(), "&Quit")->trigger(); });
  _Main();
  // The application's Close event has released the lock, while the App still lives.
  Mutex probe("test_Startup");
  if (!probe.TryEnter()) std::exit(2);
  probe.Leave();
  EndAsTheProgramDoes();
}

TEST(StartupChild, ThrowsInTheEventLoop) {
  if (!std::getenv("STARTUP_CHILD")) GTEST_SKIP() << "runs as a child of the test above";
  QTimer::singleShot(0, [] { runtime::Guarded([] { throw NilObjectException(); }); });
  _Main();
  EndAsTheProgramDoes();
}

TEST(StartupChild, ThrowsDuringStartUp) {
  if (!std::getenv("STARTUP_CHILD")) GTEST_SKIP() << "runs as a child of the test above";
  // The guard's message box fails: the exception leaves start-up.
  SetMsgBoxHook([](const String&, int, const String&) -> int { throw NilObjectException(); });
  Mutex held("test_Startup");
  held.TryEnter();
  QTimer::singleShot(0, [] { std::fprintf(stderr, "the event loop ran\n"); });
  _Main();
  EndAsTheProgramDoes();
}
