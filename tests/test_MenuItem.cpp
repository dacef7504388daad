/*
 * Builds small menu trees and checks them first on their own, then as Qt menus. AddMenuItems turns
 * the children of the item it is given into actions, and items below those into submenus; the
 * given item itself gets no entry. The link holds both ways afterwards: a change to an item shows
 * in its action, and triggering an action runs the item's Event_Action.
 */
#include "framework/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "framework/MenuItemQt.h"
#include "framework/QtText.h"

namespace {

Ref<MenuItem> Item(const String& name, const String& text, const String& shortcut = "") {
  auto item = New<MenuItem>();
  item->Name(name);
  item->Text(text);
  item->KeyboardShortcut(shortcut);
  return item;
}

// A bar with one menu holding two commands.
Ref<MenuItem> Bar() {
  // The root needs no name or caption, as only what hangs below it is looked up or shown.
  auto bar = New<MenuItem>();
  auto menu = Item("EditMenu", "&Edit");
  bar->Append(menu);
  menu->Append(Item("EditCopy", "&Copy", "Cmd+C"));
  menu->Append(Item("EditPaste", "&Paste", "Cmd+V"));
  return bar;
}

}  // namespace

TEST(MenuItem, CaptionConstructorSetsTextAndNothingElse) {
  auto item = New<MenuItem>("Copy");
  EXPECT_EQ(item->Text(), "Copy");
  EXPECT_EQ(item->Name(), "");
  EXPECT_EQ(item->KeyboardShortcut(), "");
  EXPECT_TRUE(item->Visible());
  EXPECT_EQ(item->Count(), 0);
}

TEST(MenuItem, ChildFindsDirectChildrenOnlyAndLookupSearchesBelow) {
  auto bar = Bar();
  EXPECT_EQ(bar->Child("EditMenu"), bar->Item(0));
  EXPECT_TRUE(bar->Child("EditCopy").IsNil());
  EXPECT_EQ(bar->_Lookup("EditPaste"), bar->Item(0)->Item(1));
  EXPECT_TRUE(bar->_Lookup("Nothing").IsNil());
  // The bar has a single child at index 0; an index past the end or below zero yields nil and
  // raises nothing.
  EXPECT_TRUE(bar->Item(5).IsNil());
  EXPECT_TRUE(bar->Item(-1).IsNil());
}

TEST(MenuItem, AppendingNilRaisesNilObjectException) {
  EXPECT_THROW(New<MenuItem>()->Append(nullptr), NilObjectException);
}

TEST(MenuItem, ShortcutCommandKeyIsControl) {
  EXPECT_EQ(ShortcutKeys("Cmd+Q"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(ShortcutKeys("Cmd+V"), QKeySequence(Qt::CTRL | Qt::Key_V));
  // An item without a shortcut gives an empty key sequence, not an error.
  EXPECT_TRUE(ShortcutKeys("").isEmpty());
}

TEST(MenuItem, QtFormFollowsTheTreeAndLaterChanges) {
  auto bar = Bar();
  QMenuBar qtBar;
  AddMenuItems(&qtBar, bar);
  ASSERT_EQ(qtBar.actions().size(), 1);
  QAction* editAction = qtBar.actions()[0];
  EXPECT_EQ(editAction->text(), "&Edit");
  QMenu* edit = editAction->menu();
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(edit->actions().size(), 2);
  EXPECT_EQ(edit->actions()[1]->text(), "&Paste");
  EXPECT_EQ(edit->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  EXPECT_EQ(MenuItemOf(edit->actions()[0]), bar->_Lookup("EditCopy"));

  // The actions fetched above are used again here, so the existing Qt objects must change;
  // building new ones would not do.
  bar->Child("EditMenu")->Visible(false);
  EXPECT_FALSE(editAction->isVisible());
  bar->_Lookup("EditCopy")->Text("Copy all");
  EXPECT_EQ(edit->actions()[0]->text(), "Copy all");
}

TEST(MenuItem, ChoosingAnActionRunsTheItemsAction) {
  // Overrides the action with a counter, so a trigger that ran twice would be noticed as well.
  struct Counting : MenuItem {
    int chosen = 0;
    void Event_Action() override { ++chosen; }
  };
  auto base = New<MenuItem>();
  auto item = New<Counting>();
  base->Append(item);
  QMenu menu;
  AddMenuItems(&menu, base);
  menu.actions()[0]->trigger();
  EXPECT_EQ(item->chosen, 1);
  // A null action has no item, and asking for it is allowed.
  EXPECT_EQ(MenuItemOf(nullptr), nullptr);
}
