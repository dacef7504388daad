// What the operator does to a text area: keys as text, the Command key, copy and paste
// on the system clipboard, the length limit, text changes and contextual menus.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Keyboard.h"
#include "framework/MenuItem.h"
#include "framework/TextArea.h"
#include "tests/support/Wait.h"

namespace {

struct Key {
  String text;
  bool command;
};

class TextAreaInputTest : public testing::Test {
 protected:
  void SetUp() override {
    area = New<TextArea>();
    Edit()->show();
    Edit()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Edit()));
    area->SetFocus();
    QGuiApplication::clipboard()->clear();
  }

  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(area->Widget()); }

  // Records every key; consumes none unless told.
  void RecordKeys(bool consume = false) {
    area->KeyDown.Set([this, consume](Ref<TextArea>, String key) {
      keys.push_back({key, Keyboard::CommandKey()});
      return consume;
    });
  }

  QMenu* OpenContextMenu() {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), Edit()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Edit()->viewport(), &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  Ref<TextArea> area;
  std::vector<Key> keys;
};

TEST_F(TextAreaInputTest, KeysArriveAsTextWithTheCommandKeyState) {
  RecordKeys();
  QTest::keyClick(Edit(), Qt::Key_C);
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClick(Edit(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(Edit(), Qt::Key_Enter, Qt::KeypadModifier);
  QKeyEvent lineFeed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\n"));
  QApplication::sendEvent(Edit(), &lineFeed);
  ASSERT_EQ(keys.size(), 7u);
  EXPECT_EQ(keys[0].text, "c");
  EXPECT_FALSE(keys[0].command);
  EXPECT_EQ(keys[1].text, "c");
  EXPECT_TRUE(keys[1].command);
  EXPECT_EQ(keys[2].text, "C");
  EXPECT_TRUE(keys[2].command);
  for (int i : {3, 4, 5}) EXPECT_EQ(keys[i].text, Chr(13)) << i;
  EXPECT_TRUE(keys[4].command);
  EXPECT_EQ(keys[6].text, Chr(10));
}

TEST_F(TextAreaInputTest, AConsumedKeyNeverReachesTheArea) {
  RecordKeys(true);
  QTest::keyClicks(Edit(), "ab");
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(area->Text(), "");
  RecordKeys(false);
  QTest::keyClicks(Edit(), "ab");
  EXPECT_EQ(area->Text(), "ab");
}

// Whether the handler pastes, or leaves it to the area or to a menu shortcut: one paste.
TEST_F(TextAreaInputTest, CommandVPastesExactlyOnce) {
  QAction menuPaste(QStringLiteral("&Paste"));
  menuPaste.setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  QObject::connect(&menuPaste, &QAction::triggered, [this] { area->Paste(); });
  Edit()->addAction(&menuPaste);
  for (bool handlerPastes : {true, false}) {
    area->Text("");
    area->KeyDown.Set([this, handlerPastes](Ref<TextArea> a, String key) {
      if (handlerPastes && Keyboard::CommandKey() && key == "v") a->Paste();
      return false;
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(area->Text(), "XY") << handlerPastes;
  }
}

TEST_F(TextAreaInputTest, CopyPutsTheSelectionOnTheClipboard) {
  area->Text("telegram");
  area->SelStart(4);
  area->SelLength(4);
  area->KeyDown.Set([](Ref<TextArea> a, String key) {
    if (Keyboard::CommandKey() && key == "c") a->Copy();
    return false;
  });
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("gram"));
  area->SelStart(0);
  area->SelLength(3);
  area->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("tel"));
  area->Paste();
  EXPECT_EQ(area->Text(), "telegram");
}

TEST_F(TextAreaInputTest, LimitCutsWhatTheOperatorTypesOrPastesNotWhatTheProgramSets) {
  area->LimitText(5);
  EXPECT_EQ(area->LimitText(), 5);
  QTest::keyClicks(Edit(), "abcdefg");
  EXPECT_EQ(area->Text(), "abcde");
  area->SelStart(1);
  area->SelLength(2);
  QTest::keyClick(Edit(), Qt::Key_X);  // replaces the selection: room for it
  EXPECT_EQ(area->Text(), "axde");
  area->LimitText(6);
  QGuiApplication::clipboard()->setText(QStringLiteral("\u20ac\U0001F600zz"));
  area->Paste();
  EXPECT_EQ(area->Text(), "ax\u20ac\U0001F600de");
  area->Text("much longer than five");
  EXPECT_EQ(area->Text(), "much longer than five");
  area->SelText("!");
  EXPECT_EQ(Len(area->Text()), 22);
  QTest::keyClick(Edit(), Qt::Key_A);
  EXPECT_EQ(Len(area->Text()), 22);
  area->LimitText(0);
  QTest::keyClicks(Edit(), "abc");
  EXPECT_EQ(Len(area->Text()), 25);
}

TEST_F(TextAreaInputTest, TextChangeFollowsEveryChange) {
  int changes = 0;
  area->TextChange.Set([&](Ref<TextArea> a) {
    EXPECT_EQ(a.Get(), area.Get());
    ++changes;
  });
  QTest::keyClick(Edit(), Qt::Key_A);
  EXPECT_EQ(changes, 1);
  area->Text("set");
  EXPECT_EQ(changes, 2);
  area->SelText("+");
  EXPECT_EQ(changes, 3);
}

TEST_F(TextAreaInputTest, ContextualMenuHoldsWhatTheHandlerPutAndReportsTheChoice) {
  int builds = 0;
  area->ConstructContextualMenu.Set([&](Ref<TextArea>, Ref<MenuItem> base, int32_t, int32_t) {
    ++builds;
    base->Append(New<MenuItem>("Copy"));
    base->Append(New<MenuItem>("Paste"));
    return true;
  });
  String chosen;
  area->ContextualMenuAction.Set([&](Ref<TextArea>, Ref<MenuItem> item) {
    chosen = item->Text();
    return true;
  });
  for (int round = 1; round <= 2; ++round) {
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copy"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Paste"));
    menu->actions()[1]->trigger();
    menu->close();
    EXPECT_EQ(chosen, "Paste");
    EXPECT_EQ(builds, round);  // built anew, never gaining items
    WaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
  }
  area->ConstructContextualMenu.Set([](Ref<TextArea>, Ref<MenuItem> base, int32_t, int32_t) {
    base->Append(New<MenuItem>("Copy"));
    return false;
  });
  EXPECT_EQ(OpenContextMenu(), nullptr);
}

TEST_F(TextAreaInputTest, ReadOnlyAreaSeesCopyAndPasteKeysBeforeMenuShortcuts) {
  area->ReadOnly(true);
  int menuFired = 0;
  QAction copy(QStringLiteral("&Copy")), paste(QStringLiteral("&Paste"));
  copy.setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  paste.setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  for (QAction* a : {&copy, &paste}) {
    QObject::connect(a, &QAction::triggered, [&] { ++menuFired; });
    Edit()->addAction(a);
  }
  RecordKeys();
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(menuFired, 0);
}
}  // namespace
