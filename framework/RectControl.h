#pragma once
// Base of the visual controls: a Qt widget with position, size, font, flags, focus and
// redraw, and the events that every visual control raises.

#include <cstdint>
#include <memory>

#include "framework/DragItem.h"
#include "framework/Event.h"
#include "framework/Object.h"
#include "framework/Text.h"

class QWidget;

class RectControl : public Object {
 public:
  ~RectControl() override;

  // The framework's constructor of a visual control; the widget exists from creation.
  virtual void Constructor() {}

  // Position and size in the window's units (pixels), from the content area's top left.
  int Left() const;
  void Left(int value);
  int Top() const;
  void Top(int value);
  int Width() const;
  void Width(int value);
  int Height() const;
  void Height(int value);

  // The name under which the window holds the control, and its index in a control set
  // (the lowest Int32 when it belongs to none).
  String Name() const { return name_; }
  void Name(const String& value) { name_ = value; }
  int32_t Index() const { return index_; }
  void Index(int32_t value) { index_ = value; }

  // Kept as designed: this framework moves and stretches no control when its window
  // is resized; the window's own resize handlers lay the controls out.
  bool LockLeft() const { return lockLeft_; }
  void LockLeft(bool value) { lockLeft_ = value; }
  bool LockTop() const { return lockTop_; }
  void LockTop(bool value) { lockTop_ = value; }
  bool LockRight() const { return lockRight_; }
  void LockRight(bool value) { lockRight_ = value; }
  bool LockBottom() const { return lockBottom_; }
  void LockBottom(bool value) { lockBottom_ = value; }

  // Controls sit directly on their window: no tab panel, no parent control.
  int32_t TabPanelIndex() const { return tabPanelIndex_; }
  void TabPanelIndex(int32_t value) { tabPanelIndex_ = value; }
  String InitialParent() const { return initialParent_; }
  void InitialParent(const String& value) { initialParent_ = value; }

  // The place in the window's keyboard order, and whether the Tab key reaches the
  // control at all.
  int32_t TabIndex() const { return tabIndex_; }
  void TabIndex(int32_t value) { tabIndex_ = value; }
  bool TabStop() const;
  void TabStop(bool value);

  bool Enabled() const;
  void Enabled(bool value);
  // Shown with its window; a control that no window holds yet shows nowhere.
  bool Visible() const { return visible_; }
  void Visible(bool value);
  // The help text shown while the pointer rests on the control; empty for none.
  String HelpTag() const { return helpTag_; }
  void HelpTag(const String& value);
  // Drawn inactive while its window is inactive (the platform's own behaviour).
  bool AutoDeactivate() const { return autoDeactivate_; }
  void AutoDeactivate(bool value) { autoDeactivate_ = value; }

  // No data binding on this platform: the names are kept.
  String DataSource() const { return dataSource_; }
  void DataSource(const String& value) { dataSource_ = value; }
  String DataField() const { return dataField_; }
  void DataField(const String& value) { dataField_ = value; }

  // The font of the control's text or caption. Font unit 0, the only one, counts in
  // points of the design grid, where one point is one design unit, one pixel.
  String TextFont() const { return textFont_; }
  void TextFont(const String& value);
  float TextSize() const { return textSize_; }
  void TextSize(float value);
  uint8_t TextUnit() const { return textUnit_; }
  void TextUnit(uint8_t value);
  bool Bold() const { return bold_; }
  void Bold(bool value);
  bool Italic() const { return italic_; }
  void Italic(bool value);
  bool Underline() const { return underline_; }
  void Underline(bool value);

  void Refresh(bool eraseBackground = true);
  void SetFocus();

  // Drops: files of a registered file type, named by the type's name (an unknown name
  // adds nothing), and dropped text, which the control's own handling then inserts.
  void AcceptFileDrop(const String& fileTypeName);
  void AcceptTextDrop();
  // Something accepted was dropped: the first dropped file, or a nil file for text.
  Event<void(Ref<RectControl>, Ref<DragItem> item, int32_t action)> DropObject;
  // The mouse pointer has left the control.
  Event<void(Ref<RectControl>)> MouseExit;
  // The control opens with its window, once the window has built all its controls.
  Event<void(Ref<RectControl>)> Open;

  // The widget; throws NilObjectException once it is gone.
  QWidget* Widget() const;

 protected:
  explicit RectControl(QWidget* widget);

 private:
  void ApplyFont();

  struct Holder;
  std::unique_ptr<Holder> holder_;
  String name_;
  int32_t index_ = INT32_MIN;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  int32_t tabPanelIndex_ = 0, tabIndex_ = 0;
  String initialParent_, helpTag_, dataSource_, dataField_, textFont_;
  bool visible_ = true, autoDeactivate_ = true, bold_ = false, italic_ = false, underline_ = false;
  float textSize_ = 0;
  uint8_t textUnit_ = 0;
};
