// The telegram file drop area on the real window: file and text drops, the one-line
// rule, the copy, paste and send keys, and its contextual menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/MenuItem.h"
#include "tests/support/OperatorRig.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"
#include "tests/support/Xvfb.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

class DropFileAreaTest : public testing::Test {
 protected:
  // The clipboard belongs to the application and outlives a test, so text left by an earlier one
  // is cleared.
  void SetUp() override { QGuiApplication::clipboard()->clear(); }

  QPlainTextEdit* Edit() const { return rig.Edit(rig.DropArea()); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(Edit(), key, modifiers); }

  // The key handler's results from here on, keys still handled by it.
  void RecordKeyResults() {
    rig.DropArea()->KeyDown.Set([this](Ref<TextArea> area, String key) {
      // Calls the window's own handler and passes its result on; were the result dropped, the area
      // could not tell a consumed key from one it must still handle.
      bool consumed = rig.window->DropFileArea_KeyDown(area, key);
      results.push_back(consumed);
      return consumed;
    });
  }

  std::unique_ptr<Peer> ConnectedClient() {
    auto client = std::make_unique<Peer>(8000);
    // The client's side can stand before the server has taken the connection up, and a key pressed
    // in between would find nobody to send to.
    EXPECT_TRUE(WaitFor([this] { return rig.window->mServerSocket()->ActiveConnections().size() == 1; }));
    return client;
  }

  OperatorRig rig;
  std::vector<bool> results;
};

TEST_F(DropFileAreaTest, ADroppedFileShowsItsTelegram) {
  EXPECT_TRUE(rig.DropFiles({rig.File("t.txt", "1234\n5678\n")}));
  EXPECT_EQ(rig.DropArea()->Text(), "12345678");
  EXPECT_EQ(rig.TextColor(rig.DropArea()), kBlack);
  EXPECT_EQ(rig.beeps, 0);
}

TEST_F(DropFileAreaTest, OfSeveralDroppedFilesOnlyTheFirstIsTested) {
  String good = rig.File("good.txt", "GOOD");
  // The leading tab makes this file fail the check. Dropping the pair in both orders shows that
  // the second file counts neither for nor against the first.
  String bad = rig.File("bad.txt", "\tBAD");
  rig.DropFiles({good, bad});
  EXPECT_EQ(rig.DropArea()->Text(), "GOOD");
  EXPECT_EQ(rig.beeps, 0);
  rig.DropFiles({bad, good});
  EXPECT_EQ(rig.DropArea()->Text(), kErrorText);
  EXPECT_EQ(rig.TextColor(rig.DropArea()), kRed);
  EXPECT_EQ(rig.beeps, 1);
}

TEST_F(DropFileAreaTest, DroppedTextNeverRunsTheCheckAndJoinsIntoOneLine) {
  rig.DropArea()->Text("AB");
  EXPECT_TRUE(rig.Drop({}, QStringLiteral("\tx\ny\n")));
  EXPECT_EQ(rig.DropArea()->Text().find("Error"), std::string::npos);
  // "AB" and the three characters left of the dropped text once its two line ends are gone. Only
  // the length is checked, since the place of insertion depends on the drop point.
  EXPECT_EQ(Len(rig.DropArea()->Text()), 5);
  EXPECT_EQ(InStr(rig.DropArea()->Text(), EndOfLine), 0);
  EXPECT_EQ(rig.beeps, 0);
}

TEST_F(DropFileAreaTest, LineEndKeysSendTheTextAndAreConsumed) {
  auto client = ConnectedClient();
  RecordKeyResults();
  rig.DropArea()->Text("TELEGRAM");
  Key(Qt::Key_Return);
  EXPECT_EQ(client->Take(8), "TELEGRAM");
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(client->Take(8), "TELEGRAM");
  // An event with no key code, only the text "\n": the handler has to recognise the line end by
  // its character.
  QKeyEvent lineFeed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\n"));
  QApplication::sendEvent(Edit(), &lineFeed);
  EXPECT_EQ(client->Take(8), "TELEGRAM");
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(rig.DropArea()->Text(), "TELEGRAM");

  // With an empty area the key is still consumed, but nothing is sent and the monitor gains no
  // line. The spin gives a stray telegram time to arrive before that is checked.
  rig.DropArea()->Text("");
  int lines = MonitorLineCount(rig.Monitor());
  Key(Qt::Key_Return);
  EXPECT_EQ(results.back(), true);
  SpinFor(200);
  EXPECT_EQ(client->Received(), "");
  EXPECT_EQ(MonitorLineCount(rig.Monitor()), lines);
  EXPECT_EQ(rig.DropArea()->Text(), "");
}

TEST_F(DropFileAreaTest, CommandCAndVCopyAndPasteOnceAndAreNotConsumed) {
  RecordKeyResults();
  rig.DropArea()->Text("ABCDEF");
  rig.DropArea()->SelStart(1);
  rig.DropArea()->SelLength(3);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("BCD"));
  rig.DropArea()->SelStart(6);
  Key(Qt::Key_V, Qt::ControlModifier);
  // One paste only: if the handler and the edit widget both pasted, the text would end in
  // "BCDBCD".
  EXPECT_EQ(rig.DropArea()->Text(), "ABCDEFBCD");
  Key(Qt::Key_C);
  EXPECT_EQ(rig.DropArea()->Text(), "ABCDEFBCDc");
  // False for all three keys, so the edit widget still gets them; that is how the plain C comes to
  // be typed.
  EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
}

TEST_F(DropFileAreaTest, APastedTextWithLineEndsBecomesOneLineWithTheCaretAtTheEnd) {
  rig.DropArea()->Text("AB");
  rig.DropArea()->SelStart(1);
  QGuiApplication::clipboard()->setText(QStringLiteral("12\n34\n"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(rig.DropArea()->Text(), "A1234B");
  // The caret stands at the end of the whole text, 6, not behind the pasted part, which ends at 5.
  EXPECT_EQ(rig.DropArea()->SelStart(), 6);
  EXPECT_EQ(rig.DropArea()->SelLength(), 0);
}

TEST_F(DropFileAreaTest, TheOperatorTypesAndPastesAtMost255Characters) {
  QGuiApplication::clipboard()->setText(QString(300, QLatin1Char('x')));
  Key(Qt::Key_V, Qt::ControlModifier);
  // Of the 300 pasted characters 255 are kept, and the key after them adds nothing.
  EXPECT_EQ(Len(rig.DropArea()->Text()), 255);
  Key(Qt::Key_A);
  EXPECT_EQ(Len(rig.DropArea()->Text()), 255);
}

TEST_F(DropFileAreaTest, TheContextualMenuHoldsCopyAndPasteAndActsOnThem) {
  rig.DropArea()->Text("ABCD");
  rig.DropArea()->SelStart(2);
  rig.DropArea()->SelLength(2);
  for (const char* choice : {"Copy", "Paste"}) {
    QMenu* menu = rig.ContextMenu(rig.DropArea());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copy"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Paste"));
    if (std::string(choice) == "Paste") {
      // Replaces the "CD" that Copy has just put there. The paste then takes the place of the
      // selected "CD" without its line end, giving "ABxy".
      QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
      menu->actions()[1]->trigger();
    } else {
      menu->actions()[0]->trigger();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CD"));
    }
    // Triggering an action from code does not close the menu, and ContextMenu returns whichever
    // popup is active, so an open one could be mistaken for the next.
    menu->close();
  }
  EXPECT_EQ(rig.DropArea()->Text(), "ABxy");
  // An item that is neither Copy nor Paste is reported as not handled.
  EXPECT_FALSE(rig.window->DropFileArea_ContextualMenuAction(rig.DropArea(), New<MenuItem>("Cut")));
}

// As the program starts: the application object with its menu bar comes before the
// window, whose Copy and Paste shortcuts then stand beside the drop area's keys.
struct ProgramStarted {
  // Declared before the rig in the tests, so this runs before the window is made and the
  // destructor runs after the window has gone.
  ProgramStarted() {
    _InitFileTypes();
    _NewAppInstance();
  }
  ~ProgramStarted() {
    _RuntimeReleaseAppObject();
    _ReleaseModuleObjects();
  }
};

TEST(DropFileAreaInTheProgram, CommandVPastesOnceBesideTheMenuShortcut) {
  ProgramStarted program;
  OperatorRig rig;
  QList<QAction*> actions = rig.DropArea()->Widget()->window()->actions();
  // Makes sure that the window really has the shortcut; without it the test could pass with
  // nothing beside the area's own key. A double paste would give "XYXY".
  ASSERT_TRUE(std::any_of(actions.begin(), actions.end(),
                          [](QAction* a) { return a->shortcut() == QKeySequence(QStringLiteral("Ctrl+V")); }));
  QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
  QTest::keyClick(rig.Edit(rig.DropArea()), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(rig.DropArea()->Text(), "XY");
}

// A window of another program, as far as a drag needs one: pressing the mouse on it
// drags a file from it.
class FileSource : public QLabel {
 public:
  explicit FileSource(const String& path) : path_(QString::fromStdString(path)) {
    setText(QStringLiteral("telegram.txt"));
    resize(120, 40);
    move(700, 100);
  }

  Qt::DropAction result = Qt::IgnoreAction;
  bool done = false;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    // Qt deletes the drag object when the drag is over, and the drag owns its data, so neither is
    // deleted here.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path_)});
    drag->setMimeData(data);
    // Runs an event loop of its own until the drop or a refusal, so done turns true only after the
    // drag has ended. Move is offered as well, and the result tells which action the target chose.
    result = drag->exec(Qt::CopyAction | Qt::MoveAction);
    done = true;
  }

 private:
  QString path_;
};

QStringList Xdotool(std::initializer_list<QString> args) { return QStringList(args); }
QString N(int value) { return QString::number(value); }

// On a real X display, with the program's menu bar: a file dragged with the X pointer
// from another window onto the drop area shows its telegram; keys from the X keyboard
// type, paste once and send it to a client with Return and Control-Return.
TEST(DropFileAreaOnXvfb, AFileDraggedOntoTheDropAreaIsShownAndKeysSendIt) {
  // In the test process this starts the display and the child, then returns; the rest of the body
  // runs only in the child.
  if (!OnXvfb()) return RunOnXvfb();
  ProgramStarted program;
  OperatorRig rig;
  Peer client(8000);
  ASSERT_TRUE(WaitFor([&] { return rig.window->mServerSocket()->ActiveConnections().size() == 1; }));
  FileSource source(rig.File("telegram.txt", "TELE\nGRAM\n"));
  source.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));

  QPoint from = source.mapToGlobal(source.rect().center());
  QWidget* viewport = rig.Edit(rig.DropArea())->viewport();
  QPoint to = viewport->mapToGlobal(viewport->rect().center());
  QPoint halfway = (from + to) / 2;
  QProcess pointer;
  // Started without waiting, because this process must go on handling events: it is both the
  // source and the target of the drag. The pointer goes by way of a halfway point and moves two
  // pixels more within the area before the button is released.
  pointer.start(QStringLiteral("xdotool"),
                Xdotool({"mousemove", N(from.x()), N(from.y()), "mousedown", "1", "mousemove", N(halfway.x()),
                         N(halfway.y()), "mousemove", N(to.x()), N(to.y()), "mousemove", N(to.x() + 2),
                         N(to.y() + 2), "mouseup", "1"}));
  ASSERT_TRUE(WaitFor([&] { return source.done; }, 20000));
  ASSERT_TRUE(WaitFor([&] { return pointer.state() == QProcess::NotRunning; }));
  EXPECT_EQ(pointer.exitCode(), 0);
  EXPECT_EQ(source.result, Qt::CopyAction);
  EXPECT_EQ(rig.DropArea()->Text(), "TELEGRAM");
  rig.DropArea()->Widget()->window()->repaint();
  SaveScreenshot(rig.DropArea()->Widget()->window(), "dropped");

  rig.DropArea()->Widget()->activateWindow();
  // The X keyboard types into whichever window has the focus, so the keys must wait until the area
  // has it.
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == rig.DropArea()->Widget(); }));
  // Blocking is fine for keys: they queue at the X server and are handled in the WaitFor that
  // follows.
  auto keys = [](std::initializer_list<QString> args) { return QProcess::execute(QStringLiteral("xdotool"), args); };
  // The "--" ends the options, so that "-42" is typed and not read as one.
  ASSERT_EQ(keys({"type", "--", "-42"}), 0);
  ASSERT_TRUE(WaitFor([&] { return rig.DropArea()->Text() == "TELEGRAM-42"; }));
  ASSERT_EQ(keys({"key", "Return"}), 0);
  EXPECT_EQ(client.Take(11), "TELEGRAM-42");
  ASSERT_EQ(keys({"key", "ctrl+Return"}), 0);
  EXPECT_EQ(client.Take(11), "TELEGRAM-42");

  QGuiApplication::clipboard()->setText(QStringLiteral("+X\nY"));
  ASSERT_EQ(keys({"key", "ctrl+v"}), 0);
  // Waits for any change, not for the expected text, so that a wrong or double paste fails at the
  // comparison below.
  ASSERT_TRUE(WaitFor([&] { return rig.DropArea()->Text() != "TELEGRAM-42"; }));
  SpinFor(100);  // a second paste would come right behind the first
  EXPECT_EQ(rig.DropArea()->Text(), "TELEGRAM-42+XY");
  // 11 characters and the three pasted ones, "+XY": the caret is at the end.
  EXPECT_EQ(rig.DropArea()->SelStart(), 14);
}

}  // namespace
