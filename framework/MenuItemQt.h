#pragma once
// The Qt form of menu items (framework-internal).

#include <QKeySequence>
#include <QList>
#include <QPointer>

#include "framework/MenuItem.h"

class QAction;
class QWidget;

struct MenuItem::Views {
  QList<QPointer<QAction>> actions;
};

// Adds the item's children to a menu or a menu bar; a child with children of its own
// becomes a submenu. Later changes of an item's caption, shortcut and visibility show.
void AddMenuItems(QWidget* menuOrBar, const Ref<MenuItem>& parent);

// The item that an action made by AddMenuItems shows, or nil.
Ref<MenuItem> MenuItemOf(QAction* action);

// A shortcut such as "Cmd+Q" as Qt keys: the Command key is the Control key here.
QKeySequence ShortcutKeys(const String& shortcut);
