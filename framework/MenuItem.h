#pragma once
// Menu items: a tree whose root is a menu bar or a contextual menu's base item, whose
// inner items are menus and whose leaves are commands. Captions mark their access key
// with "&"; shortcuts are written "Cmd+Q", Cmd being the Control key on this platform.

#include <memory>
#include <vector>

#include "framework/Object.h"
#include "framework/Text.h"

class MenuItem : public Object {
 public:
  MenuItem();
  // A caption and no tag.
  explicit MenuItem(const String& text);
  ~MenuItem() override;

  String Name() const { return name_; }
  void Name(const String& value) { name_ = value; }
  String Text() const { return text_; }
  void Text(const String& value);
  String KeyboardShortcut() const { return shortcut_; }
  void KeyboardShortcut(const String& value);
  bool AutoEnable() const { return autoEnable_; }
  void AutoEnable(bool value) { autoEnable_ = value; }
  bool Visible() const { return visible_; }
  void Visible(bool value);

  // Adds the item at the end of this item's children.
  void Append(const Ref<MenuItem>& item);
  int Count() const { return static_cast<int>(children_.size()); }
  // The child at index (from 0), or nil.
  Ref<MenuItem> Item(int index) const;
  // The direct child of that name, or nil.
  Ref<MenuItem> Child(const String& name) const;
  // The item of that name anywhere below this one, or nil.
  Ref<MenuItem> _Lookup(const String& name) const;

  // The item was chosen.
  virtual void Event_Action() {}

  // The Qt objects that show this item (framework-internal).
  struct Views;
  Views& _Views() const { return *views_; }

 private:
  void UpdateViews() const;

  String name_, text_, shortcut_;
  bool autoEnable_ = false;
  bool visible_ = true;
  std::vector<Ref<MenuItem>> children_;
  std::unique_ptr<Views> views_;
};

// The standard quit item: choosing it runs the framework's quit command.
class QuitMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  void Event_Action() override;
};
