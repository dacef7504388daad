#pragma once
// A document window: design size and limits, title and boxes, the window's own events,
// and the controls that it holds by name. Width and height are those of the content
// area, in pixels; controls stand on it, from its top left corner.

#include <cstdint>
#include <memory>

#include "framework/Color.h"
#include "framework/Object.h"
#include "framework/Text.h"

class QMainWindow;
class QWidget;

class Window : public Object {
 public:
  Window();
  ~Window() override;

  // Builds the window: the Layout hook (design values), the CreateControls hook, the
  // menu bar; shows it when Visible; raises the Open event of each control, in the
  // order added, then the window's own. From here on the open window keeps itself
  // until it closes, and is the implicit instance of its class. Once the application
  // has been asked to quit, it does nothing.
  virtual void Constructor();

  // A new object of the class, not constructed yet.
  template <class T>
  static Ref<T> __New() {
    return New<T>();
  }
  // Holds the control under the name from now on and keeps it alive.
  void _AddControl(const String& name, const Ref<Object>& control);
  // The control held under the name, or nil.
  Ref<Object> _ControlByName(const String& name) const;
  // The controls in the order added, from 0; nil past the last.
  int32_t ControlCount() const;
  Ref<Object> Control(int32_t index) const;
  // Asks the window to close, as its close box does: raises Close; the window goes.
  void Close();

  // Design values.
  int32_t Placement() const { return placement_; }
  void Placement(int32_t value) { placement_ = value; }
  int32_t Width() const;
  void Width(int32_t value);
  int32_t Height() const;
  void Height(int32_t value);
  int32_t MinWidth() const { return minWidth_; }
  void MinWidth(int32_t value);
  int32_t MinHeight() const { return minHeight_; }
  void MinHeight(int32_t value);
  int32_t MaxWidth() const { return maxWidth_; }
  void MaxWidth(int32_t value);
  int32_t MaxHeight() const { return maxHeight_; }
  void MaxHeight(int32_t value);
  // 0: a document window, the only frame.
  int32_t Frame() const { return frame_; }
  void Frame(int32_t value) { frame_ = value; }
  bool Composite() const { return composite_; }
  void Composite(bool value) { composite_ = value; }
  // Without a background colour of its own the window has the platform's.
  bool HasBackColor() const { return hasBackColor_; }
  void HasBackColor(bool value);
  Color BackColor() const { return backColor_; }
  void BackColor(Color value);
  String Title() const;
  void Title(const String& value);
  // A window built Visible is shown as soon as it has been built.
  bool Visible() const;
  void Visible(bool value);
  bool FullScreen() const { return fullScreen_; }
  void FullScreen(bool value);
  // The menu bar stays shown with the window.
  bool MenuBarVisible() const { return menuBarVisible_; }
  void MenuBarVisible(bool value) { menuBarVisible_ = value; }
  bool CloseButton() const { return closeButton_; }
  void CloseButton(bool value);
  bool Resizeable() const { return resizeable_; }
  void Resizeable(bool value);
  // True: Resizing arrives while the size changes, Resized once it has settled.
  bool LiveResize() const { return liveResize_; }
  void LiveResize(bool value) { liveResize_ = value; }
  bool MaximizeButton() const { return maximizeButton_; }
  void MaximizeButton(bool value);
  bool MinimizeButton() const { return minimizeButton_; }
  void MinimizeButton(bool value);
  int32_t MacProcID() const { return macProcID_; }
  void MacProcID(int32_t value) { macProcID_ = value; }

  // The window's events, each raised on the hook of the same name.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Resized() {}
  virtual void Event_Resizing() {}

  // The Qt window and its content area (framework-internal).
  QMainWindow* Widget() const;
  QWidget* ContentArea() const;

 private:
  friend class WindowWidget;
  void ApplyFlags();
  void ApplyBackground();
  void FitFrame();
  void ContentResized();
  void Show();
  void ReleaseControls();

  struct Parts;
  std::unique_ptr<Parts> parts_;
  int32_t placement_ = 0, minWidth_ = 0, minHeight_ = 0, maxWidth_ = 32000, maxHeight_ = 32000, frame_ = 0,
          macProcID_ = 0;
  bool composite_ = false, hasBackColor_ = false, fullScreen_ = false, menuBarVisible_ = true,
       closeButton_ = true, resizeable_ = true, liveResize_ = true, maximizeButton_ = true,
       minimizeButton_ = true, visible_ = true;
  Color backColor_ = RGB(0xFF, 0xFF, 0xFF);
};

// The implicit instance of the window class of that full name, or nil.
Ref<Window> _GetImplicitWindow(const String& className);
