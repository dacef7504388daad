// The framework's window: construction order, controls by name, the content area's
// size and limits, the boxes, the resize events, closing, and the implicit instance.
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ClassRegistry.h"
#include "framework/DesignList.h"
#include "framework/Label.h"
#include "framework/PaneChild.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Wait.h"

namespace {

class Pane : public Object, public _PaneChild {
 public:
  void _SetWindow(Ref<::Window> window) override { window_ = std::move(window); }
  Ref<::Window> Window() override { return window_; }
  int32_t _Index() override { return index_; }
  void _SetIndex(int32_t index) override { index_ = index; }

 private:
  Ref<::Window> window_;
  int32_t index_ = -1;
};

// A window that records its hooks and events; its controls: a label "Caption", a
// pane child "Pane" and a text area "Area", each recording its Open event.
class TestWindow : public Window {
 public:
  std::vector<std::string> calls;
  int resizing = 0, resized = 0;
  bool liveResize = true;

  void Layout() override {
    calls.push_back("Layout");
    _SetProperties(RefTo(this), DesignList({{"Width", 300},
                                            {"Height", 200},
                                            {"MinWidth", 250},
                                            {"MinHeight", 150},
                                            {"MaxWidth", 400},
                                            {"MaxHeight", 320},
                                            {"Title", "Test"},
                                            {"LiveResize", liveResize}}));
  }
  void CreateControls() override {
    calls.push_back("CreateControls");
    Add("Caption", New<Label>());
    _AddControl("Pane", New<Pane>());
    Add("Area", New<TextArea>());
  }
  void Event_Open() override { calls.push_back("Open"); }
  void Event_Close() override { calls.push_back("Close"); }
  void Event_Resizing() override { ++resizing; }
  void Event_Resized() override { ++resized; }

 private:
  void Add(const char* name, Ref<RectControl> control) {
    control->Open.Set([this, name](Ref<RectControl>) { calls.push_back(std::string("Open ") + name); });
    _AddControl(name, control);
  }
};

class WindowTest : public testing::Test {
 protected:
  void Open(bool liveResize = true) {
    window = New<TestWindow>();
    window->liveResize = liveResize;
    window->Constructor();
  }
  void TearDown() override {
    Ref<Window> held = window;
    window.Reset();
    DestroyWindow(held);
  }
  // Resizes the Qt window so that its content area gets the size.
  void ResizeContent(QSize size) {
    QMainWindow* qt = window->Widget();
    qt->resize(qt->size() - window->ContentArea()->size() + size);
  }

  Ref<TestWindow> window;
};

TEST_F(WindowTest, ConstructionRunsTheHooksThenTheControlsOpenThenTheWindowsOpen) {
  Open();
  std::vector<std::string> expected = {"Layout", "CreateControls", "Open Caption", "Open Area", "Open"};
  EXPECT_EQ(window->calls, expected);
  EXPECT_TRUE(window->Widget()->isVisible());
  EXPECT_EQ(window->Widget()->windowTitle(), "Test");
}

TEST_F(WindowTest, HoldsItsControlsByNameInTheOrderAdded) {
  Open();
  ASSERT_EQ(window->ControlCount(), 3);
  EXPECT_EQ(window->Control(0), window->_ControlByName("Caption"));
  EXPECT_EQ(window->Control(1), window->_ControlByName("Pane"));
  EXPECT_EQ(window->Control(2), window->_ControlByName("Area"));
  EXPECT_EQ(window->Control(3), nullptr);
  EXPECT_EQ(window->_ControlByName("Missing"), nullptr);
  QWidget* area = window->_ControlByName("Area").As<TextArea>()->Widget();
  EXPECT_EQ(area->parentWidget(), window->ContentArea());
  EXPECT_TRUE(area->isVisible());
  auto pane = window->_ControlByName("Pane").As<Pane>();
  EXPECT_EQ(pane->Window(), window);
  EXPECT_EQ(pane->_Index(), 1);
}

TEST_F(WindowTest, AHiddenControlStaysHiddenOnItsWindow) {
  window = New<TestWindow>();
  auto label = New<Label>();
  label->Visible(false);
  EXPECT_FALSE(label->Widget()->isVisible());
  window->_AddControl("Hidden", label);
  window->Constructor();
  EXPECT_FALSE(label->Widget()->isVisible());
  label->Visible(true);
  EXPECT_TRUE(label->Widget()->isVisible());
}

TEST_F(WindowTest, TheContentAreaHasTheDesignSizeAndKeepsWithinTheLimits) {
  Open();
  EXPECT_EQ(window->ContentArea()->size(), QSize(300, 200));
  EXPECT_EQ(window->Width(), 300);
  EXPECT_EQ(window->Height(), 200);
  ResizeContent(QSize(100, 100));
  EXPECT_TRUE(WaitFor([&] { return window->ContentArea()->size() == QSize(250, 150); }));
  ResizeContent(QSize(900, 900));
  EXPECT_TRUE(WaitFor([&] { return window->ContentArea()->size() == QSize(400, 320); }));
  EXPECT_EQ(window->Width(), 400);
  EXPECT_EQ(window->Height(), 320);
}

TEST_F(WindowTest, AWindowThatIsNotResizeableKeepsItsSize) {
  Open();
  window->Resizeable(false);
  ResizeContent(QSize(350, 250));
  SpinFor(50);
  EXPECT_EQ(window->ContentArea()->size(), QSize(300, 200));
}

TEST_F(WindowTest, TheBoxesFollowTheirDesignValues) {
  Open();
  Qt::WindowFlags flags = window->Widget()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  window->CloseButton(false);
  window->MinimizeButton(false);
  flags = window->Widget()->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window->Widget()->isVisible());
}

TEST_F(WindowTest, OpeningRaisesNoResizeEvent) {
  Open();
  SpinFor(300);
  EXPECT_EQ(window->resizing, 0);
  EXPECT_EQ(window->resized, 0);
}

TEST_F(WindowTest, ResizingArrivesAtEachChangeAndResizedOnceTheSizeHasSettled) {
  Open();
  for (int width : {310, 320, 330}) {
    ResizeContent(QSize(width, 200));
    ASSERT_TRUE(WaitFor([&] { return window->Width() == width; }));
  }
  EXPECT_EQ(window->resizing, 3);
  EXPECT_EQ(window->resized, 0);
  EXPECT_TRUE(WaitFor([&] { return window->resized == 1; }));
  SpinFor(300);
  EXPECT_EQ(window->resized, 1);
}

TEST_F(WindowTest, WithoutLiveResizeOnlyResizedArrives) {
  Open(false);
  ResizeContent(QSize(320, 220));
  EXPECT_TRUE(WaitFor([&] { return window->resized == 1; }));
  EXPECT_EQ(window->resizing, 0);
}

TEST_F(WindowTest, ClosingRaisesCloseAndTheWindowGoesWithItsControls) {
  Open();
  std::weak_ptr<Window> weak = window.Shared();
  std::weak_ptr<Object> pane = window->_ControlByName("Pane").Shared();
  QPointer<QMainWindow> qt = window->Widget();
  window->calls.clear();
  window->Close();
  EXPECT_EQ(window->calls, std::vector<std::string>{"Close"});
  window.Reset();
  EXPECT_TRUE(WaitFor([&] { return weak.expired(); }));
  EXPECT_TRUE(pane.expired());
  EXPECT_TRUE(qt.isNull());
}

TEST_F(WindowTest, TheImplicitInstanceIsFoundByTheClassesFullName) {
  static const bool registered = RegisterClass(ClassBuilder<TestWindow>("Tests.TestWindow", "Window"));
  ASSERT_TRUE(registered);
  EXPECT_EQ(_GetImplicitWindow("Tests.TestWindow"), nullptr);
  Open();
  EXPECT_EQ(_GetImplicitWindow("Tests.TestWindow"), window);
  EXPECT_EQ(_GetImplicitWindow("Tests.Other"), nullptr);
  Ref<Window> held = window;
  window.Reset();
  DestroyWindow(held);
  EXPECT_EQ(_GetImplicitWindow("Tests.TestWindow"), nullptr);
}

TEST_F(WindowTest, AnExceptionInAHookPassesToTheConstructorsCaller) {
  struct Failing : TestWindow {
    void CreateControls() override {
      TestWindow::CreateControls();
      throw IOException("no controls");
    }
  };
  auto failing = New<Failing>();
  window = failing;
  EXPECT_THROW(failing->Constructor(), IOException);
  EXPECT_EQ(failing->ControlCount(), 3);
  EXPECT_EQ(failing->calls, (std::vector<std::string>{"Layout", "CreateControls"}));
}

}  // namespace
