// The application's menu bar: its menus, commands, names, captions and shortcuts.
#include "app/MenuBar1.h"

#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/ClassRegistry.h"
#include "framework/Quit.h"

TEST(MenuBar1, AccessorBuildsOnceAndReturnsTheSameBar) {
  auto bar = MenuBar1();
  EXPECT_TRUE(MenuBar1() == bar);
  EXPECT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->Child("FileMenu")->Count(), 1);
  // The variable bar still holds the old bar, so the one built next cannot pass for it by landing
  // at the same address.
  _ReleaseMenuBar1();
  EXPECT_FALSE(MenuBar1() == bar);  // a released bar is not handed out again
}

// Each row gives a position in the tree and what should be found there: {1, 1} is the second
// command of the second menu, EditPaste. The counts checked first, 2 menus with 1 and 2 commands,
// make sure that no item exists beyond the five rows.
TEST(MenuBar1, HoldsFileWithQuitAndEditWithCopyAndPaste) {
  struct Expected {
    int menu, command;  // command -1: the menu itself
    const char *name, *text, *shortcut;
    bool quitItem;
  } table[] = {
      {0, -1, "FileMenu", "&File", "", false},   {0, 0, "FileQuit", "&Quit", "Cmd+Q", true},
      {1, -1, "EditMenu", "&Edit", "", false},   {1, 0, "EditCopy", "&Copy", "Cmd+C", false},
      {1, 1, "EditPaste", "&Paste", "Cmd+V", false},
  };
  auto bar = MenuBar1();
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->Item(0)->Count(), 1);
  EXPECT_EQ(bar->Item(1)->Count(), 2);
  for (const auto& e : table) {
    Ref<MenuItem> item = bar->Item(e.menu);
    if (e.command >= 0) item = item->Item(e.command);
    // Stops the test at a nil item, which the checks below would otherwise use.
    ASSERT_TRUE(item) << e.name;
    EXPECT_EQ(item->Name(), e.name);
    EXPECT_EQ(item->Text(), e.text) << e.name;
    EXPECT_EQ(item->KeyboardShortcut(), e.shortcut) << e.name;
    EXPECT_TRUE(item->AutoEnable()) << e.name;
    EXPECT_TRUE(item->Visible()) << e.name;
    EXPECT_EQ(item.Is<QuitMenuItem>(), e.quitItem) << e.name;
    if (!e.quitItem) {
      // typeid of the object gives its actual class, so a class derived from MenuItem would fail
      // here, where an Is check might let it pass.
      EXPECT_EQ(typeid(*item), typeid(MenuItem)) << e.name;  // no handler of ours
    }
    // Finding the same object by name also shows that no earlier item in the bar bears that name.
    EXPECT_TRUE(bar->_Lookup(e.name) == item) << e.name;
  }
  EXPECT_TRUE(bar->Child("FileMenu")->Child("FileQuit"));
  EXPECT_TRUE(bar->Child("EditMenu")->Child("EditPaste"));
  EXPECT_TRUE(bar->Child("FileQuit").IsNil());  // commands are not menus of the bar
}

TEST(MenuBar1, QuitRunsTheFrameworksQuitWithCodeZero) {
  // The quit request is shared by the whole process, so this needs a start without one. Copy and
  // Paste run first to show that they leave it alone.
  ASSERT_FALSE(_QuitRequested());
  MenuBar1()->_Lookup("EditCopy")->Event_Action();
  MenuBar1()->_Lookup("EditPaste")->Event_Action();
  EXPECT_FALSE(_QuitRequested());
  MenuBar1()->_Lookup("FileQuit")->Event_Action();
  EXPECT_EQ(_QuitRequested(), 0);
}

TEST(MenuBar1, IsRegisteredUnderItsFullNameWithItsThreeMethods) {
  const ClassInfo* info = FindClass("MenuBar1.MenuBar1");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->base, "MenuBar");
  std::vector<std::string> methods;
  for (const auto& m : info->members) methods.push_back(m.name);
  // Compares the whole list, so a missing, additional or reordered method fails.
  EXPECT_EQ(methods, (std::vector<std::string>{"Constructor", "Untitled0", "Untitled1"}));
}
