// The monitor's copy commands, the "Clear" button, and where the focus goes after the
// pointer leaves a button or a box, or a box is clicked.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/MenuItem.h"
#include "framework/QtText.h"
#include "tests/support/OperatorRig.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

// The tests drive the window of an OperatorRig while a Peer is connected to port 8000, and act as
// an operator would: by menu, key, click and pointer exit. They then read back clipboard, texts,
// selection and focus. SetUp empties the clipboard, which outlives a fixture, and waits for the
// first monitor line, so that there is text to select. The rig is declared before the peer and so
// is destroyed after it.
class MonitorAndButtons : public testing::Test {
 protected:
  void SetUp() override {
    QGuiApplication::clipboard()->clear();
    client = std::make_unique<Peer>(8000);
    // A fatal failure in SetUp keeps the test body from running, so no selection is tried on a
    // monitor without its line.
    ASSERT_TRUE(WaitFor([this] { return MonitorLineCount(rig.Monitor()) == 1; }));
  }

  void SelectInMonitor(int start, int length) {
    rig.Monitor()->SelStart(start);
    rig.Monitor()->SelLength(length);
  }

  OperatorRig rig;
  std::unique_ptr<Peer> client;
};

TEST_F(MonitorAndButtons, TheMonitorMenuHoldsOnlyCopyAndCopiesTheSelection) {
  SelectInMonitor(0, 4);
  QMenu* menu = rig.ContextMenu(rig.Monitor());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copy"));
  menu->actions()[0]->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(Left(rig.Monitor()->Text(), 4)));
  // The handler is called directly here, past the menu, with an item the menu never offered; it
  // must answer false.
  EXPECT_FALSE(rig.window->TelegramBox_ContextualMenuAction(rig.Monitor(), New<MenuItem>("Paste")));
}

TEST_F(MonitorAndButtons, CommandCCopiesFromTheMonitorAndIsNeverConsumed) {
  std::vector<bool> results;
  // The lambda passes each key to the window's own handler and keeps the answer, so the test sees
  // both the copy and the returned value.
  rig.Monitor()->KeyDown.Set([&](Ref<TextArea> area, String key) {
    results.push_back(rig.window->TelegramBox_KeyDown(area, key));
    return results.back();
  });
  QPlainTextEdit* edit = rig.Edit(rig.Monitor());
  SelectInMonitor(0, 4);
  QTest::keyClick(edit, Qt::Key_C);
  // C without the modifier must leave the clipboard as empty as SetUp left it.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(Left(rig.Monitor()->Text(), 4)));
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(MonitorAndButtons, ClearEmptiesBothAreasAndLeavesTheClientsConnected) {
  // Without this text the drop area would be empty before the click, and its checks would prove
  // nothing.
  rig.DropArea()->Text("TELEGRAM");
  rig.Click(rig.window->ClearButton());
  for (const auto& area : {rig.Monitor(), rig.DropArea()}) {
    EXPECT_EQ(area->Text(), "");
    EXPECT_EQ(area->SelStart(), 0);
    EXPECT_EQ(area->SelLength(), 0);
  }
  EXPECT_TRUE(rig.HasFocus(rig.DropArea()));
  EXPECT_EQ(rig.window->mServerSocket()->ActiveConnections().size(), 1u);
  client->Send("AN ORDINARY TELEGRAM");
  // Both areas were empty after the click, so the lines counted here were written later.
  ASSERT_TRUE(WaitFor([&] { return MonitorLineCount(rig.Monitor()) == 4; }));
  EXPECT_TRUE(rig.Lines()[2].text.ends_with(" Telegram received"));
}

TEST_F(MonitorAndButtons, LeavingAButtonOrABoxOrClickingABoxFocusesTheDropArea) {
  for (Ref<RectControl> control : std::initializer_list<Ref<RectControl>>{
           rig.window->ClearButton(), rig.window->SendButton(), rig.window->BeepBox(), rig.window->LifeBox()}) {
    // Focus goes back to the monitor on each pass; otherwise the drop area would still have it
    // from the control before.
    rig.Monitor()->SetFocus();
    ASSERT_FALSE(rig.HasFocus(rig.DropArea()));
    rig.Leave(control);
    EXPECT_TRUE(rig.HasFocus(rig.DropArea()));
  }
  for (Ref<CheckBox> box : {rig.window->BeepBox(), rig.window->LifeBox()}) {
    rig.Monitor()->SetFocus();
    bool before = box->Value();
    rig.Click(box);
    EXPECT_EQ(box->Value(), !before);
    EXPECT_TRUE(rig.HasFocus(rig.DropArea()));
  }
}

}  // namespace
