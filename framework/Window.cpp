/*
 * Joins a reference-counted Window to the Qt window that shows it; either can go first, and the
 * one that goes cuts the link to the other. The C++ constructor makes the Qt objects; Constructor
 * then adds layout, controls and menu bar, and raises the Open events. While open, the Qt window
 * holds a reference to its Window, so the program need not keep one. The size in Parts is the
 * reference: FitFrame carries it to Qt, and ContentResized takes the operator's changes back.
 */
#include "framework/Window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <map>
#include <utility>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/ControlEvents.h"
#include "framework/MenuBarHook.h"
#include "framework/PaneChild.h"
#include "framework/QtText.h"
#include "framework/Quit.h"
#include "framework/RectControl.h"
#include "framework/Runtime.h"
#include "framework/WindowWidget.h"

namespace {

// Resized follows once the size has kept still this long.
constexpr int SettleMs = 150;

// The weak pointers let a window go although it is registered here.
std::map<String, std::weak_ptr<Window>>& ImplicitWindows() {
  static std::map<String, std::weak_ptr<Window>> windows;
  return windows;
}

}  // namespace

struct Window::Parts {
  // Null once the Qt window is gone; the Window object may live on.
  QPointer<WindowWidget> window;
  QWidget* content = nullptr;
  QSize size;  // of the content area, as designed or as last resized
  QTimer settle;
  // Set when Constructor has built the window; before that, resizes raise no events and visibility
  // is only stored.
  bool built = false;
  std::vector<std::pair<String, Ref<Object>>> controls;
};

// An accepted close deletes the Qt window, which leads to the destructor below.
WindowWidget::WindowWidget(Window* owner) : owner_(owner) { setAttribute(Qt::WA_DeleteOnClose); }

WindowWidget::~WindowWidget() {
  // No owner means that ~Window is deleting this widget and there is nothing left to release.
  if (!owner_) return;
  // This may be the last reference; held in a local, it keeps the Window alive until the
  // destructor body ends.
  Ref<Window> self = std::move(keep);
  owner_->ReleaseControls();
  // Without this, ~Window could delete this widget a second time when `self` goes.
  owner_->parts_->window = nullptr;
  owner_ = nullptr;
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  runtime::Guarded([this] {
    if (owner_) owner_->Event_Close();
  });
  // The close goes ahead whatever the Close event did.
  e->accept();
}

Window::Window() : parts_(std::make_unique<Parts>()) {
  auto* window = new WindowWidget(this);
  parts_->window = window;
  parts_->content = new QWidget;
  // The Qt window now owns the content widget and deletes it with itself.
  window->setCentralWidget(parts_->content);
  parts_->size = parts_->content->size();
  parts_->settle.setSingleShot(true);
  parts_->settle.setInterval(SettleMs);
  QObject::connect(&parts_->settle, &QTimer::timeout, [this] { runtime::Guarded([this] { Event_Resized(); }); });
  OnQtEvent(parts_->content, QEvent::Resize, [this] { ContentResized(); });
  ApplyFlags();
}

Window::~Window() {
  if (WindowWidget* window = parts_->window) {
    // Cleared first, so that the widget's destructor does not call back into this half-destroyed
    // object.
    window->owner_ = nullptr;
    delete window;
  }
}

QMainWindow* Window::Widget() const {
  if (!parts_->window) throw NilObjectException();
  return parts_->window;
}

QWidget* Window::ContentArea() const {
  // Called for its check: once the Qt window is gone, the content pointer is no longer valid and
  // this throws.
  Widget();
  return parts_->content;
}

void Window::Constructor() {
  // An application that is quitting opens no more windows: a copy refused at start-up
  // shows none and starts nothing that a window's Open event starts.
  if (_QuitRequested()) return;
  Ref<Window> self = RefTo(this);
  // A later window of the same class replaces the earlier one in the table.
  if (const ClassInfo* info = ClassOf(*this)) ImplicitWindows()[info->name] = self.Shared();
  static_cast<WindowWidget*>(Widget())->keep = self;
  Layout();
  CreateControls();
  AttachMenuBar(Widget());
  // Comes after the menu bar is attached, because the frame's height includes the bar.
  FitFrame();
  parts_->built = true;
  if (visible_) Show();
  // Visual controls get Open in the order they were added, then the window itself; a visible
  // window is already shown by then.
  for (const auto& [name, control] : parts_->controls) {
    if (!control.Is<RectControl>()) continue;
    auto visual = control.As<RectControl>();
    visual->Open.Raise(visual);
  }
  Event_Open();
}

void Window::_AddControl(const String& name, const Ref<Object>& control) {
  if (control.Is<RectControl>()) {
    auto visual = control.As<RectControl>();
    QWidget* widget = visual->Widget();
    widget->setParent(ContentArea());
    // Qt hides a widget when it gets a new parent, so its visibility is set again.
    widget->setVisible(visual->Visible());
  }
  if (auto* child = dynamic_cast<_PaneChild*>(control.Get())) {
    child->_SetWindow(RefTo(this));
    // The size before the insertion is the control's index from 0, as Control(index) expects: the
    // third control gets 2.
    child->_SetIndex(static_cast<int32_t>(parts_->controls.size()));
  }
  parts_->controls.emplace_back(name, control);
}

Ref<Object> Window::_ControlByName(const String& name) const {
  // Where names repeat, the control added first is found.
  for (const auto& [held, control] : parts_->controls)
    if (held == name) return control;
  return nullptr;
}

int32_t Window::ControlCount() const { return static_cast<int32_t>(parts_->controls.size()); }

Ref<Object> Window::Control(int32_t index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return parts_->controls[static_cast<size_t>(index)].second;
}

void Window::ReleaseControls() {
  // The list is emptied before the references go, so code that runs while a control is destroyed
  // finds no controls here.
  auto controls = std::move(parts_->controls);
  parts_->controls.clear();
}

void Window::Close() { Widget()->close(); }

void Window::Show() {
  if (fullScreen_)
    Widget()->showFullScreen();
  else
    Widget()->show();
}

int32_t Window::Width() const { return parts_->size.width(); }

void Window::Width(int32_t value) {
  parts_->size.setWidth(value);
  FitFrame();
}

int32_t Window::Height() const { return parts_->size.height(); }

void Window::Height(int32_t value) {
  parts_->size.setHeight(value);
  FitFrame();
}

void Window::MinWidth(int32_t value) {
  minWidth_ = value;
  FitFrame();
}

void Window::MinHeight(int32_t value) {
  minHeight_ = value;
  FitFrame();
}

void Window::MaxWidth(int32_t value) {
  maxWidth_ = value;
  FitFrame();
}

void Window::MaxHeight(int32_t value) {
  maxHeight_ = value;
  FitFrame();
}

void Window::Resizeable(bool value) {
  resizeable_ = value;
  FitFrame();
}

// The content area takes the size and limits; the Qt window adds its menu bar, whose
// height its layout also adds to the smallest size.
void Window::FitFrame() {
  QMainWindow* window = Widget();
  QWidget* content = parts_->content;
  QSize size = parts_->size;
  // A window that cannot be resized has its size as both smallest and largest.
  QSize smallest = resizeable_ ? QSize(minWidth_, minHeight_) : size;
  QSize largest = resizeable_ ? QSize(maxWidth_, maxHeight_) : size;
  int bar = 0;
  // A hidden menu bar, or one that the platform shows outside the window, takes no height from it.
  if (auto* menu = qobject_cast<QMenuBar*>(window->menuWidget()); menu && !menu->isHidden() && !menu->isNativeMenuBar())
    bar = menu->hasHeightForWidth() ? menu->heightForWidth(size.width()) : menu->sizeHint().height();
  content->setMinimumSize(smallest);
  content->setMaximumSize(largest);
  content->resize(size);
  window->setMaximumSize(largest + QSize(0, bar));
  // For a content size of 800 by 600 and a bar of 24, the window becomes 800 by 624.
  window->resize(size + QSize(0, bar));
}

void Window::ContentResized() {
  QSize size = parts_->content->size();
  // A size equal to the stored one comes from FitFrame, not from the operator, and raises nothing.
  if (!parts_->built || size == parts_->size) return;
  parts_->size = size;
  if (liveResize_) runtime::Guarded([this] { Event_Resizing(); });
  // Starting a running timer restarts it: changes at 0, 100 and 200 ms give one Resized at about
  // 350 ms.
  parts_->settle.start();
}

void Window::HasBackColor(bool value) {
  hasBackColor_ = value;
  ApplyBackground();
}

void Window::BackColor(Color value) {
  backColor_ = value;
  ApplyBackground();
}

// The colour takes effect only while the window has a background colour of its own;
// otherwise the content area and its controls keep the platform's.
void Window::ApplyBackground() {
  QWidget* content = parts_->content;
  // A default palette sets no colours of its own, so applying it brings the inherited ones back.
  QPalette palette;
  if (hasBackColor_) {
    palette = content->palette();
    palette.setColor(QPalette::Window, ToQColor(backColor_));
  }
  content->setPalette(palette);
  content->setAutoFillBackground(hasBackColor_);
}

String Window::Title() const { return FromQString(Widget()->windowTitle()); }
void Window::Title(const String& value) { Widget()->setWindowTitle(ToQString(value)); }

bool Window::Visible() const { return visible_; }

void Window::Visible(bool value) {
  visible_ = value;
  // Before the window is built the wish is only stored; Constructor acts on it.
  if (!parts_->built) return;
  if (value)
    Show();
  else
    Widget()->hide();
}

void Window::FullScreen(bool value) {
  fullScreen_ = value;
  if (parts_->built && visible_) Show();
}

void Window::CloseButton(bool value) {
  closeButton_ = value;
  ApplyFlags();
}

void Window::MaximizeButton(bool value) {
  maximizeButton_ = value;
  ApplyFlags();
}

void Window::MinimizeButton(bool value) {
  minimizeButton_ = value;
  ApplyFlags();
}

void Window::ApplyFlags() {
  QMainWindow* window = Widget();
  // CustomizeWindowHint turns off Qt's default title bar buttons, so the three flags below decide
  // which appear.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  flags.setFlag(Qt::WindowCloseButtonHint, closeButton_);
  flags.setFlag(Qt::WindowMaximizeButtonHint, maximizeButton_);
  flags.setFlag(Qt::WindowMinimizeButtonHint, minimizeButton_);
  // setWindowFlags hides a visible window, so its state is read before and the window shown again
  // after.
  bool shown = window->isVisible();
  window->setWindowFlags(flags);
  if (shown) window->show();
}

Ref<Window> _GetImplicitWindow(const String& className) {
  auto& windows = ImplicitWindows();
  auto found = windows.find(className);
  if (found == windows.end()) return nullptr;
  // The window may be gone although its entry remains; lock then gives null, as for a class
  // without an entry.
  return Ref<Window>(found->second.lock());
}
