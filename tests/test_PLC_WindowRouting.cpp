// Control events reach the main window's handlers: each of the eighteen bindings
// calls exactly its handler, once, with the control as the first argument; no other
// event of a control runs a handler. The events come from Qt as the operator's input.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Beep.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Wait.h"

namespace {

using WindowClass = class PLC_Window;

// One handler run: the name of the handler and the identity of the control passed to it. The
// pointer is for comparison only and owns nothing; it is null for Event_Open, which has no
// control.
struct Call {
  std::string handler;
  const Object* sender;
  bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* os) { *os << call.handler << "(" << call.sender << ")"; }

// The main window with every bound handler recording its call. The contextual menus
// get one item so that an item can be chosen; the drop area takes dropped text.
class RecordingWindow : public WindowClass {
 public:
  // In order of arrival. The tests compare the whole list, so a missing, extra or misplaced call
  // fails.
  std::vector<Call> calls;
  bool consumeKeys = false;  // the drop area's KeyDown result

  bool TelegramBox_ConstructContextualMenu(Ref<TextArea> s, Ref<MenuItem> base, int32_t, int32_t) override {
    return Menu("TelegramBox_ConstructContextualMenu", s, base);
  }
  bool TelegramBox_ContextualMenuAction(Ref<TextArea> s, Ref<MenuItem>) override {
    return Note("TelegramBox_ContextualMenuAction", s);
  }
  // Note returns true, which tells the monitor that the key is dealt with.
  bool TelegramBox_KeyDown(Ref<TextArea> s, String) override { return Note("TelegramBox_KeyDown", s); }
  void ClearButton_Action(Ref<PushButton> s) override { Note("ClearButton_Action", s); }
  void ClearButton_MouseExit(Ref<PushButton> s) override { Note("ClearButton_MouseExit", s); }
  void BeepBox_MouseExit(Ref<CheckBox> s) override { Note("BeepBox_MouseExit", s); }
  void BeepBox_Action(Ref<CheckBox> s) override { Note("BeepBox_Action", s); }
  // Has to pass on to the real handler, since the listener needs the socket it returns to fill its
  // pool.
  Ref<TCPSocket> mServerSocket_AddSocket(Ref<cServerSocket> s) override {
    Note("mServerSocket_AddSocket", s);
    return WindowClass::mServerSocket_AddSocket(s);
  }
  // Replaces the window's own handler and does not call it. Accepting text here is what lets
  // DropText deliver plain text later.
  void DropFileArea_Open(Ref<TextArea> s) override {
    Note("DropFileArea_Open", s);
    s->AcceptTextDrop();
  }
  // Only records and leaves the text alone, so the TextChange that the drop case expects after it
  // comes from the control.
  void DropFileArea_DropObject(Ref<TextArea> s, Ref<DragItem>, int32_t) override {
    Note("DropFileArea_DropObject", s);
  }
  bool DropFileArea_ConstructContextualMenu(Ref<TextArea> s, Ref<MenuItem> base, int32_t, int32_t) override {
    return Menu("DropFileArea_ConstructContextualMenu", s, base);
  }
  bool DropFileArea_ContextualMenuAction(Ref<TextArea> s, Ref<MenuItem>) override {
    return Note("DropFileArea_ContextualMenuAction", s);
  }
  // With consumeKeys false the key goes on into the control, so a TextChange follows the KeyDown.
  bool DropFileArea_KeyDown(Ref<TextArea> s, String) override {
    Note("DropFileArea_KeyDown", s);
    return consumeKeys;
  }
  void DropFileArea_TextChange(Ref<TextArea> s) override { Note("DropFileArea_TextChange", s); }
  void SendButton_Action(Ref<PushButton> s) override { Note("SendButton_Action", s); }
  void SendButton_MouseExit(Ref<PushButton> s) override { Note("SendButton_MouseExit", s); }
  void LifeBox_MouseExit(Ref<CheckBox> s) override { Note("LifeBox_MouseExit", s); }
  void LifeBox_Action(Ref<CheckBox> s) override { Note("LifeBox_Action", s); }
  // Recorded before the real handler runs, which places it ahead of the AddSocket calls made while
  // the listener starts.
  void Event_Open() override {
    Note("Event_Open", Ref<Object>());
    WindowClass::Event_Open();
  }

 private:
  // A template because the senders are references to different control types. It returns true
  // throughout so that handlers with a bool result can record and answer in one statement.
  template <class C>
  bool Note(const char* handler, const Ref<C>& sender) {
    calls.push_back({handler, sender.Get()});
    return true;
  }
  // The item goes in before the call is recorded; ChooseFromMenu relies on finding exactly one.
  bool Menu(const char* handler, const Ref<TextArea>& sender, const Ref<MenuItem>& base) {
    base->Append(New<MenuItem>("Item"));
    return Note(handler, sender);
  }
};

// Builds its window by hand, since the handlers can be recorded only in a derived class. CallsOf
// brackets one input, and the static helpers make the inputs that QTest's clicks do not cover.
class PLC_WindowRouting : public testing::Test {
 protected:
  void SetUp() override {
    SetBeepHook([] {});
    window = New<RecordingWindow>();
    // Opening happens in this separate call, once the C++ object is complete. Run from a base
    // class constructor, the virtual handlers would not reach the recording overrides.
    window->Constructor();
  }
  void TearDown() override {
    // The fixture's own reference is dropped first, so that held is the last one this fixture has
    // when the window is destroyed and port 8000 comes free for the next test.
    Ref<Window> held = window;
    window.Reset();
    DestroyWindow(held);
    SetBeepHook(nullptr);
  }

  // The calls that one piece of input makes.
  std::vector<Call> CallsOf(const std::function<void()>& input) {
    // Drops what opening the window or an earlier input recorded, so that the result belongs to
    // this input alone.
    window->calls.clear();
    input();
    // Lets events that the input only queued arrive before the list is read; a late extra call
    // would otherwise be missed.
    QCoreApplication::processEvents();
    return window->calls;
  }

  // The name does not get in the way of Qt::Key_A and the like, because only namespaces and types
  // are looked up before a double colon.
  QWidget* Qt(const char* name) { return window->_ControlByName(name).As<RectControl>()->Widget(); }
  const Object* Sender(const char* name) { return window->_ControlByName(name).Get(); }

  // Sent straight to the widget and handled before sendEvent returns, so the result does not
  // depend on where the real pointer is.
  static void Leave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
  }
  static void Enter(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
  }
  // Asks for the contextual menu and chooses its first item.
  static void ChooseFromMenu(QWidget* area) {
    // A QPlainTextEdit is a scroll area, and its mouse, menu and drop events arrive at the
    // viewport. The cast holds for the two text areas only.
    QWidget* viewport = static_cast<QPlainTextEdit*>(area)->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &request);
    // The menu must be open without blocking, since this line runs after sendEvent has returned. A
    // failed assertion below leaves this helper only; the calling test goes on and then fails on
    // its list of calls.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions()[0]->trigger();
    menu->close();
  }
  static void DropText(QWidget* area) {
    QWidget* viewport = static_cast<QPlainTextEdit*>(area)->viewport();
    QMimeData data;
    data.setText("dropped");
    // The enter event precedes the drop, as in a real drag. Both only point to the data, which may
    // live on the stack because sendEvent is synchronous.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
  }

  Ref<RecordingWindow> window;
};

TEST_F(PLC_WindowRouting, OpeningRunsTheDropAreasOpenBeforeTheWindowsAndFillsThePool) {
  Ref<RecordingWindow> fresh;
  {
    // The fixture's window holds port 8000; this one is built after it has gone.
    Ref<Window> held = window;
    // Two windows cannot listen on port 8000 together, so the old one has to be gone before the
    // new one is constructed. The reset and the destruction follow the order used in TearDown.
    window.Reset();
    DestroyWindow(held);
    fresh = New<RecordingWindow>();
    fresh->Constructor();
  }
  const Object* dropArea = fresh->_ControlByName("DropFileArea").Get();
  const Object* listener = fresh->_ControlByName("mServerSocket").Get();
  // The two last entries are the two pooled sockets, the same two that leave the window's socket
  // counter at 2 after opening.
  std::vector<Call> expected = {{"DropFileArea_Open", dropArea},
                                {"Event_Open", nullptr},
                                {"mServerSocket_AddSocket", listener},
                                {"mServerSocket_AddSocket", listener}};
  EXPECT_EQ(fresh->calls, expected);
  // Hands the new window to the fixture, so that TearDown destroys it and frees the port.
  window = fresh;
}

TEST_F(PLC_WindowRouting, EachBoundEventCallsExactlyItsHandlerWithItsControl) {
  struct Case {
    const char* input;
    std::function<void()> act;
    std::vector<Call> expected;
  };
  // The cases name sixteen handlers; with DropFileArea_Open and mServerSocket_AddSocket from the
  // opening test that makes the eighteen bindings. The inputs run later, one after another on the
  // same window, whereas the senders are looked up while the table is built.
  const Case cases[] = {
      {"TelegramBox menu", [&] { ChooseFromMenu(Qt("TelegramBox")); },
       {{"TelegramBox_ConstructContextualMenu", Sender("TelegramBox")},
        {"TelegramBox_ContextualMenuAction", Sender("TelegramBox")}}},
      {"TelegramBox key", [&] { QTest::keyClick(Qt("TelegramBox"), Qt::Key_A); },
       {{"TelegramBox_KeyDown", Sender("TelegramBox")}}},
      {"ClearButton click", [&] { QTest::mouseClick(Qt("ClearButton"), Qt::LeftButton); },
       {{"ClearButton_Action", Sender("ClearButton")}}},
      {"ClearButton leave", [&] { Leave(Qt("ClearButton")); }, {{"ClearButton_MouseExit", Sender("ClearButton")}}},
      {"BeepBox leave", [&] { Leave(Qt("BeepBox")); }, {{"BeepBox_MouseExit", Sender("BeepBox")}}},
      {"BeepBox click", [&] { QTest::mouseClick(Qt("BeepBox"), Qt::LeftButton); },
       {{"BeepBox_Action", Sender("BeepBox")}}},
      {"DropFileArea drop", [&] { DropText(Qt("DropFileArea")); },
       {{"DropFileArea_DropObject", Sender("DropFileArea")}, {"DropFileArea_TextChange", Sender("DropFileArea")}}},
      {"DropFileArea menu", [&] { ChooseFromMenu(Qt("DropFileArea")); },
       {{"DropFileArea_ConstructContextualMenu", Sender("DropFileArea")},
        {"DropFileArea_ContextualMenuAction", Sender("DropFileArea")}}},
      {"DropFileArea key", [&] { QTest::keyClick(Qt("DropFileArea"), Qt::Key_A); },
       {{"DropFileArea_KeyDown", Sender("DropFileArea")}, {"DropFileArea_TextChange", Sender("DropFileArea")}}},
      {"SendButton click", [&] { QTest::mouseClick(Qt("SendButton"), Qt::LeftButton); },
       {{"SendButton_Action", Sender("SendButton")}}},
      {"SendButton leave", [&] { Leave(Qt("SendButton")); }, {{"SendButton_MouseExit", Sender("SendButton")}}},
      {"LifeBox leave", [&] { Leave(Qt("LifeBox")); }, {{"LifeBox_MouseExit", Sender("LifeBox")}}},
      {"LifeBox click", [&] { QTest::mouseClick(Qt("LifeBox"), Qt::LeftButton); },
       {{"LifeBox_Action", Sender("LifeBox")}}},
  };
  // An expectation, not an assertion, so one wrong binding does not hide the cases after it; the
  // input's name is added to the failure.
  for (const Case& c : cases) EXPECT_EQ(CallsOf(c.act), c.expected) << c.input;
}

TEST_F(PLC_WindowRouting, EventsWithoutABindingRunNoHandler) {
  struct Case {
    const char* input;
    std::function<void()> act;
  };
  // Mostly events that other controls do have bound, such as leaving or a text change, sent to
  // controls without that binding. A handler attached to the wrong control would show up here.
  const Case cases[] = {
      {"labels left", [&] {
         for (const char* label : {"CopyrightLabel", "LocalIPField", "LocalAddressLabel", "PortField", "PortLabel"})
           Leave(Qt(label));
       }},
      {"labels clicked", [&] { QTest::mouseClick(Qt("PortLabel"), Qt::LeftButton); }},
      {"monitor text changed", [&] { window->TelegramBox()->Text("changed"); }},
      {"monitor left", [&] { Leave(Qt("TelegramBox")); }},
      {"drop area left", [&] { Leave(Qt("DropFileArea")); }},
      {"buttons entered", [&] {
         for (const char* control : {"ClearButton", "SendButton", "BeepBox", "LifeBox"}) Enter(Qt(control));
       }},
      {"boxes set by the program", [&] { window->BeepBox()->Value(false); }},
  };
  for (const Case& c : cases) EXPECT_EQ(CallsOf(c.act), std::vector<Call>()) << c.input;
}

TEST_F(PLC_WindowRouting, AKeyDownHandlersTrueKeepsTheKeyFromTheControl) {
  QTest::keyClick(Qt("DropFileArea"), Qt::Key_X);
  EXPECT_EQ(window->DropFileArea()->Text(), "x");
  // The first key shows that typing works at all. Without it, the unchanged text after the second
  // key would prove nothing.
  window->consumeKeys = true;
  QTest::keyClick(Qt("DropFileArea"), Qt::Key_Y);
  EXPECT_EQ(window->DropFileArea()->Text(), "x");
}

TEST_F(PLC_WindowRouting, ABindingHoldsTheWindowWeakly) {
  std::weak_ptr<Window> weak = window.Shared();
  // Keeps the button alive beyond its window, so that its binding can still be raised at the end.
  Ref<PushButton> button = window->ClearButton();
  Ref<Window> held = window;
  window.Reset();
  DestroyWindow(held);
  EXPECT_TRUE(weak.expired());
  // The binding finds its window gone and throws. A strong reference would make a cycle of window,
  // button and binding, and the window would outlive its destruction.
  EXPECT_THROW(button->Action.Raise(button), NilObjectException);
}

}  // namespace
