// The application object: menus hidden on Open, the single-instance guard, the lock
// released on Close only by the copy that holds it.
#include "app/App.h"

#include <gtest/gtest.h>

#include "app/MenuBar1.h"
#include "framework/ClassRegistry.h"
#include "framework/MsgBox.h"
#include "framework/Quit.h"

namespace {

// The lock's name: the file name of this test's executable.
const String LockName = "test_App";

// A second Mutex of the same name is refused while the first is held, even within one process, so
// a probe can stand for another copy of the program.
bool LockFree() {
  Mutex probe(LockName);
  return probe.TryEnter();
}

struct Boxes {
  std::vector<std::string> shown;
  std::vector<bool> quitAsked;  // at each box, before it is dismissed
};

class AppTest : public testing::Test {
 protected:
  void SetUp() override {
    SetMsgBoxHook([this](const String& message, int code, const String& title) {
      boxes.shown.push_back(message + "|" + Str(code) + "|" + title);
      // A quit with code 0 is a request too, so the test is whether there is a code, not whether
      // it is nonzero.
      boxes.quitAsked.push_back(_QuitRequested().has_value());
      return 1;
    });
  }
  // The hook captures this fixture, which goes after each test, so it must be taken out here.
  void TearDown() override { SetMsgBoxHook(nullptr); }

  // Start-up's part: a new App with the menu bar, registered (which opens it).
  static Ref<class App> Opened(const Ref<MenuBar>& bar) {
    auto app = New<class App>();
    app->Constructor();
    app->MenuBar(bar);
    // Registering runs Open, which looks up the menus; the bar has to be in place before this
    // call.
    _RuntimeRegisterAppObject(app);
    return app;
  }

  Boxes boxes;
};

}  // namespace

TEST_F(AppTest, FirstCopyHidesTheMenusTakesTheLockAndRunsOn) {
  auto app = Opened(MenuBar1());
  EXPECT_TRUE(App() == app);
  EXPECT_FALSE(FileMenu()->Visible());
  EXPECT_FALSE(EditMenu()->Visible());
  EXPECT_TRUE(FileMenu() == MenuBar1()->Child("FileMenu"));
  EXPECT_TRUE(EditMenu() == MenuBar1()->Child("EditMenu"));
  EXPECT_TRUE(app->AppMutex);
  EXPECT_FALSE(LockFree());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(_QuitRequested());

  app->Event_Close();
  EXPECT_TRUE(LockFree());
}

TEST_F(AppTest, CopiesStartedWhileTheLockIsHeldAreRefusedAndReleaseNothing) {
  Mutex first(LockName);  // the first copy
  ASSERT_TRUE(first.TryEnter());
  for (int copy = 2; copy <= 3; ++copy) {
    auto app = Opened(MenuBar1());
    EXPECT_FALSE(FileMenu()->Visible());
    EXPECT_FALSE(EditMenu()->Visible());
    EXPECT_TRUE(app->AppMutex);
    app->Event_Close();
    // Close on a refused copy must leave the first copy's lock alone; had copy 2 released it, copy
    // 3 would start without a message and the count of two boxes below would fail.
    EXPECT_FALSE(LockFree()) << copy;
  }
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0], "This application is already running!|64|Tarvenmoor");
  // Only the first box is checked: the quit asked for by copy 2 may still stand when copy 3 shows
  // its box.
  EXPECT_FALSE(boxes.quitAsked[0]);
  EXPECT_EQ(_QuitRequested(), 0);
}

TEST_F(AppTest, AfterTheFirstCopyHasQuitTheNextStartsWithoutAMessage) {
  Opened(MenuBar1())->Event_Close();
  auto next = Opened(MenuBar1());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(LockFree());
  next->Event_Close();
}

// Open fails at the missing file menu. That the edit menu is still visible and the mutex still nil
// shows that neither of the later steps was reached.
TEST_F(AppTest, ABarWithoutTheFileMenuStopsOpenBeforeTheGuard) {
  auto bar = New<MenuBar>();
  auto edit = New<MenuItem>();
  edit->Name("EditMenu");
  bar->Append(edit);
  auto app = New<class App>();
  app->MenuBar(bar);
  EXPECT_THROW(_RuntimeRegisterAppObject(app), NilObjectException);
  EXPECT_TRUE(FileMenu().IsNil());
  EXPECT_TRUE(app->AppMutex.IsNil());
  EXPECT_TRUE(edit->Visible());
  app->Event_Close();  // nothing to release
  EXPECT_TRUE(LockFree());
}

// Needs a process with no application registered yet. The accessor then gives nil, and FileMenu,
// which goes through it, throws; a plain Application is found but fails the cast to App.
TEST_F(AppTest, AccessorChecksTheRegisteredObjectsClass) {
  EXPECT_TRUE(App().IsNil());
  EXPECT_THROW(FileMenu(), NilObjectException);
  _RuntimeRegisterAppObject(New<Application>());
  EXPECT_THROW(App(), IllegalCastException);
}

TEST(AppClass, IsRegisteredWithItsMembersInOrder) {
  const ClassInfo* info = FindClass("App");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->base, "Application");
  // Each entry reads name:type:scope. A method here has an empty type, hence the two colons in
  // "Event_Close::public"; the vectors compare in order, so a moved member fails too.
  std::vector<std::string> members;
  for (const auto& m : info->members)
    members.push_back(m.name + ":" + m.type + (m.scope == Scope::Public ? ":public" : ":other"));
  EXPECT_EQ(members, (std::vector<std::string>{"Event_Close::public", "Event_Open::public",
                                               "PrevInstance:Boolean:public", "Constructor::public",
                                               "AppMutex:Mutex:public"}));
  EXPECT_TRUE(ClassOf(*New<class App>()) == info);
}
