// The main window at work: what opening it does, the connection objects it makes for
// its listener, the resize layout, and closing it.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Beep.h"
#include "framework/Quit.h"
#include "link/Telegram.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MainWindow.h"
#include "tests/support/MonitorLines.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

using WindowClass = class PLC_Window;

// The pieces add up to 8 + 8 + 18 + 6 = 40 bytes, the length the tests then ask back with
// Take(40).
std::string Telegram40() { return std::string(8, '1') + std::string(8, '2') + std::string(18, '3') + "xyTAIL"; }
// The expected answer comes from AcknowledgementTelegram, so the comparison follows that function
// and does not pin the bytes themselves.
std::string Answer(const std::string& telegram) {
  return AcknowledgementTelegram(String(telegram, TextEncoding::None)).Bytes();
}

class PLC_WindowLifecycle : public testing::Test {
 protected:
  // The pooled sockets that are connected, in the order they connected.
  std::vector<Ref<ClientSocket>> Connected() {
    std::vector<Ref<ClientSocket>> sockets;
    // The listener hands out its connections as TCPSocket, so they are cast to ClientSocket before
    // SerialOf and ControlsOf can be asked about them.
    for (const Ref<TCPSocket>& socket : window.mServerSocket()->ActiveConnections())
      sockets.push_back(socket.As<ClientSocket>());
    return sockets;
  }
  // Waits for the exact number, which serves for a drop as well as a rise: after one of three
  // clients closes, WaitConnected(2) holds once the listener has let the connection go.
  bool WaitConnected(size_t count) {
    return WaitFor([&] { return window.mServerSocket()->ActiveConnections().size() == count; });
  }

  // Must be declared before the reference below: members are initialised in declaration order, and
  // the reference is taken from the rig's window.
  MainWindowRig rig;
  WindowClass& window = *rig.window;
};

TEST_F(PLC_WindowLifecycle, OpeningShowsAddressAndPortAndStartsTheListener) {
  EXPECT_EQ(window.ClearButton()->Height(), 20);
  EXPECT_EQ(window.SendButton()->Height(), 20);
  EXPECT_EQ(window.PortField()->Text(), "8000");
  EXPECT_FALSE(window.LocalIPField()->Text().empty());
  EXPECT_EQ(window.LocalIPField()->Text(), window.mServerSocket()->LocalAddress());

  // A real client on port 8000 shows that opening the window was enough to start listening; the
  // test makes no call for it.
  Peer client(8000);
  ASSERT_TRUE(client.IsConnected());
  client.Send(Telegram40());
  EXPECT_EQ(client.Take(40), Answer(Telegram40()));
  // The answer reaching the client does not say that the monitor is filled, so the test waits for
  // five lines. The assertion also keeps index 3 on the next line within range.
  ASSERT_TRUE(WaitFor([&] { return MonitorLineCount(window.TelegramBox()) == 5; }));
  EXPECT_EQ(MonitorLines(window.TelegramBox())[3].text, Telegram40());
}

TEST_F(PLC_WindowLifecycle, OpeningPutsTheKeyboardFocusIntoTheDropArea) {
  QWidget* dropArea = window.DropFileArea()->Widget();
  // Asks the window for its own focus child, which Qt keeps even while the window is inactive. The
  // application-wide focus below needs the window active first.
  EXPECT_EQ(window.Widget()->focusWidget(), dropArea);
  window.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
  EXPECT_EQ(QApplication::focusWidget(), dropArea);
  // The key goes to the native window handle and not to a widget, so Qt itself has to route it to
  // whichever control has the focus.
  QTest::keyClick(window.Widget()->windowHandle(), 'q');
  EXPECT_TRUE(WaitFor([&] { return window.DropFileArea()->Text() == "q"; }));
}

TEST_F(PLC_WindowLifecycle, ConnectionObjectsAreNumberedFromZeroAndNumbersAreNeverGivenBack) {
  // Two numbers, 0 and 1, are already used before a client connects, because opening the window
  // puts two sockets into the pool.
  EXPECT_EQ(CurSocketOf(window), 2);
  // The clients connect one at a time, with a wait between them, so that the order of the
  // connections and thus of the serials is certain.
  auto first = std::make_unique<Peer>(8000);
  ASSERT_TRUE(WaitConnected(1));
  auto second = std::make_unique<Peer>(8000);
  ASSERT_TRUE(WaitConnected(2));
  auto third = std::make_unique<Peer>(8000);
  ASSERT_TRUE(WaitConnected(3));
  std::vector<int32_t> serials;
  for (const auto& socket : Connected()) serials.push_back(SerialOf(*socket));
  EXPECT_EQ(serials, (std::vector<int32_t>{0, 1, 2}));
  // Three connected sockets and two more waiting in the pool make five numbers used, 0 to 4.
  EXPECT_EQ(CurSocketOf(window), 5);

  // Closing the second client removes serial 1. The fourth client gets 3, which was already
  // waiting in the pool, so the list reads 0, 2, 3 and the gap stays.
  second->Close();
  ASSERT_TRUE(WaitConnected(2));
  Peer fourth(8000);
  ASSERT_TRUE(WaitConnected(3));
  serials.clear();
  for (const auto& socket : Connected()) serials.push_back(SerialOf(*socket));
  EXPECT_EQ(serials, (std::vector<int32_t>{0, 2, 3}));
}

TEST_F(PLC_WindowLifecycle, EveryConnectionObjectHasTheMonitorAndTheTwoBoxes) {
  Peer first(8000), second(8000);
  ASSERT_TRUE(WaitConnected(2));
  for (const auto& socket : Connected()) {
    SocketControls controls = ControlsOf(*socket);
    EXPECT_EQ(controls.display, window.TelegramBox());
    EXPECT_EQ(controls.alertBeep, window.BeepBox());
    EXPECT_EQ(controls.lifeMonitor, window.LifeBox());
  }
}

// The positions and sizes that follow the window's size, gathered so that one comparison covers
// them all. ExpectFixedParts holds the values that must not move.
struct Layout {
  int telegramBoxWidth, telegramBoxHeight, localAddressLabelLeft, localIPFieldLeft, portLabelLeft, portFieldLeft,
      copyrightLabelTop, copyrightLabelWidth, dropFileAreaTop, dropFileAreaWidth;
  // The defaulted comparison takes in a new field by itself; PrintTo and LayoutOf have to be
  // extended by hand.
  bool operator==(const Layout&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Layout.
// Without it a failure would show raw bytes.
void PrintTo(const Layout& l, std::ostream* os) {
  *os << "{" << l.telegramBoxWidth << ", " << l.telegramBoxHeight << ", " << l.localAddressLabelLeft << ", "
      << l.localIPFieldLeft << ", " << l.portLabelLeft << ", " << l.portFieldLeft << ", " << l.copyrightLabelTop
      << ", " << l.copyrightLabelWidth << ", " << l.dropFileAreaTop << ", " << l.dropFileAreaWidth << "}";
}

// The values are matched to the fields by position and all are int, so a swapped pair would still
// compile. Keep the order of the struct.
Layout LayoutOf(WindowClass& w) {
  return {w.TelegramBox()->Width(),       w.TelegramBox()->Height(),  w.LocalAddressLabel()->Left(),
          w.LocalIPField()->Left(),       w.PortLabel()->Left(),      w.PortField()->Left(),
          w.CopyrightLabel()->Top(),      w.CopyrightLabel()->Width(), w.DropFileArea()->Top(),
          w.DropFileArea()->Width()};
}

// What the resize layout leaves alone.
void ExpectFixedParts(WindowClass& w) {
  EXPECT_EQ(w.TelegramBox()->Left(), 12);
  EXPECT_EQ(w.TelegramBox()->Top(), 31);
  EXPECT_EQ(w.DropFileArea()->Left(), 12);
  EXPECT_EQ(w.DropFileArea()->Height(), 68);
  EXPECT_EQ(w.CopyrightLabel()->Left(), 0);
  EXPECT_EQ(w.CopyrightLabel()->Height(), 20);
  for (const Ref<Label>& label : {w.LocalAddressLabel(), w.LocalIPField(), w.PortLabel(), w.PortField()}) {
    EXPECT_EQ(label->Top(), 5);
    EXPECT_EQ(label->Height(), 21);
  }
  EXPECT_EQ(w.LocalAddressLabel()->Width(), 87);
  EXPECT_EQ(w.LocalIPField()->Width(), 115);
  EXPECT_EQ(w.PortLabel()->Width(), 26);
  EXPECT_EQ(w.PortField()->Width(), 55);
  EXPECT_EQ(w.ClearButton()->Left(), 12);
  EXPECT_EQ(w.SendButton()->Left(), 97);
  EXPECT_EQ(w.LifeBox()->Left(), 189);
  EXPECT_EQ(w.BeepBox()->Left(), 238);
}

TEST_F(PLC_WindowLifecycle, BothResizeEventsAtTheDesignSizeGiveTheTablesColumn) {
  const Layout atDesignSize{575, 237, 295, 384, 502, 533, 341, 600, 272, 575};
  window.Event_Resized();
  EXPECT_EQ(LayoutOf(window), atDesignSize);
  ExpectFixedParts(window);
  // One pixel off the expected 575, so the second comparison passes only if Event_Resizing really
  // sets the layout again.
  window.TelegramBox()->Width(576);
  window.Event_Resizing();
  EXPECT_EQ(LayoutOf(window), atDesignSize);
}

TEST_F(PLC_WindowLifecycle, ResizingTheWindowMovesAndStretchesTheControls) {
  struct Growth {
    int wider, higher;
  };
  // The steps do not add up: each target is worked out from 600 x 360, so the second step also
  // takes the width back from 720 to 600.
  for (Growth g : {Growth{120, 0}, Growth{0, 90}, Growth{321, 77}}) {
    SCOPED_TRACE(testing::Message() << "+" << g.wider << " x +" << g.higher);
    QMainWindow* qt = window.Widget();
    // The window's size less its content area is what the surroundings of the content take up.
    // Adding it to the target makes the content area, not the whole window, reach for example 921
    // x 437.
    qt->resize(qt->size() - window.ContentArea()->size() + QSize(600 + g.wider, 360 + g.higher));
    ASSERT_TRUE(WaitFor([&] { return window.Width() == 600 + g.wider && window.Height() == 360 + g.higher; }));
    int d = g.wider, h = g.higher;
    // Extra width shifts the address and port fields and stretches the wide controls; extra height
    // stretches the monitor and lowers what is below it. For +321 x +77 the monitor becomes 896 x
    // 314 and the drop area's top 349.
    const Layout expected{575 + d, 237 + h, 295 + d, 384 + d, 502 + d, 533 + d, 341 + h, 600 + d, 272 + h, 575 + d};
    EXPECT_TRUE(WaitFor([&] { return LayoutOf(window) == expected; })) << testing::PrintToString(LayoutOf(window));
    ExpectFixedParts(window);
  }
}

// In a process of its own: an application asked to quit stays so.
TEST(PLC_WindowClosing, QuitsWithExitCodeZeroAlsoWithClientsConnected) {
  if (!InTestChild()) return RunTestInChild({});
  SetBeepHook([] {});
  Ref<Window> window = PLC_Window();
  std::weak_ptr<Window> weak = window.Shared();
  Peer first(8000), second(8000);
  ASSERT_TRUE(WaitFor([&] { return window.As<WindowClass>()->mServerSocket()->ActiveConnections().size() == 2; }));
  // Queued so that the close runs inside exec(). A quit asked for before the event loop starts
  // would not end it.
  QTimer::singleShot(0, [&] { window->Close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(_QuitRequested(), 0);
  // The closed window goes, and with it its listener and connections.
  window.Reset();
  // The test has given up its own reference, and the wait lets the event loop finish whatever
  // still holds the window.
  EXPECT_TRUE(WaitFor([&] { return weak.expired(); }));
  EXPECT_EQ(_GetImplicitWindow("PLC_Window.PLC_Window"), nullptr);
  EXPECT_TRUE(first.WaitClosed());
  EXPECT_TRUE(second.WaitClosed());
  SetBeepHook(nullptr);
}

TEST(PLC_WindowClosing, DestroyingTheWindowReleasesItsControlsAndThePort) {
  Ref<Window> window = PLC_Window();
  std::weak_ptr<Window> weak = window.Shared();
  std::weak_ptr<TextArea> monitor = window.As<WindowClass>()->TelegramBox().Shared();
  // The weak pointers are checked at once, without a wait and with the variable still in scope, so
  // DestroyWindow has to empty the reference it is given and free the window before it returns.
  DestroyWindow(window);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(monitor.expired());
  EXPECT_EQ(_GetImplicitWindow("PLC_Window.PLC_Window"), nullptr);
  // Listening on port 8000 works only if the window's listener has let go of it.
  QTcpServer server;
  EXPECT_TRUE(server.listen(QHostAddress::Any, 8000));
}

}  // namespace
