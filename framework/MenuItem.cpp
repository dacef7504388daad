/*
 * Holds a tree of menu items and mirrors it into Qt actions. AddMenuItems walks the tree once, and
 * each item remembers the actions made for it, so a later change of caption, shortcut or
 * visibility reaches those still alive. Children appended after that walk get no action from it. A
 * triggered action finds its item through a weak reference and runs Event_Action.
 */
#include "framework/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

#include "framework/MenuItemQt.h"
#include "framework/QtText.h"
#include "framework/Quit.h"
#include "framework/Runtime.h"

namespace {

void Show(QAction* action, const MenuItem& item) {
  action->setText(ToQString(item.Text()));
  action->setShortcut(ShortcutKeys(item.KeyboardShortcut()));
  action->setVisible(item.Visible());
}

}  // namespace

MenuItem::MenuItem() : views_(std::make_unique<Views>()) {}

MenuItem::MenuItem(const String& text) : MenuItem() { text_ = text; }

// Defined here because the unique_ptr needs the full definition of Views to delete it, and the
// class header only declares that type.
MenuItem::~MenuItem() = default;

void MenuItem::Text(const String& value) {
  text_ = value;
  UpdateViews();
}

void MenuItem::KeyboardShortcut(const String& value) {
  shortcut_ = value;
  UpdateViews();
}

void MenuItem::Visible(bool value) {
  visible_ = value;
  UpdateViews();
}

void MenuItem::Append(const Ref<MenuItem>& item) {
  if (!item) throw NilObjectException();
  children_.push_back(item);
}

Ref<MenuItem> MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[index];
}

Ref<MenuItem> MenuItem::Child(const String& name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child;
  return nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, which decides
// between equal names.
Ref<MenuItem> MenuItem::_Lookup(const String& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child;
    if (auto found = child->_Lookup(name)) return found;
  }
  return nullptr;
}

// An action destroyed with its menu leaves a null QPointer in the list, which is skipped.
void MenuItem::UpdateViews() const {
  for (const auto& action : views_->actions)
    if (action) Show(action, *this);
}

void QuitMenuItem::Event_Action() { Quit(0); }

using WeakItem = std::weak_ptr<MenuItem>;

void AddMenuItems(QWidget* menuOrBar, const Ref<MenuItem>& parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    Ref<MenuItem> item = parent->Item(i);
    QAction* action;
    // The child count at this moment decides the form: an item without children becomes a command,
    // even if it is meant as a menu.
    if (item->Count() > 0) {
      auto* menu = new QMenu(menuOrBar);
      AddMenuItems(menu, item);
      action = menu->menuAction();
    } else {
      action = new QAction(menuOrBar);
      // A weak reference keeps the action from prolonging the item's life; once the item is gone,
      // triggering does nothing.
      WeakItem weak = item.Shared();
      QObject::connect(action, &QAction::triggered, [weak] {
        runtime::Guarded([&] {
          if (auto chosen = weak.lock()) chosen->Event_Action();
        });
      });
    }
    action->setData(QVariant::fromValue(WeakItem(item.Shared())));
    Show(action, *item);
    item->_Views().actions.append(action);
    menuOrBar->addAction(action);
  }
}

Ref<MenuItem> MenuItemOf(QAction* action) {
  if (!action) return nullptr;
  return Ref<MenuItem>(action->data().value<WeakItem>().lock());
}

QKeySequence ShortcutKeys(const String& shortcut) {
  QString keys = ToQString(shortcut);
  // "Cmd+Shift+Q" becomes "Ctrl+Shift+Q", a form that Qt can parse.
  keys.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
  return QKeySequence::fromString(keys, QKeySequence::PortableText);
}
