/*
 * Builds the menu bar at the first request and keeps it in a function-local static until it is
 * released. Each builder appends its menu empty, then finds it again by name to fill it, so the
 * name given to Made and the one given to Child must agree.
 */
#include "app/MenuBar1.h"

#include "framework/ClassRegistry.h"

namespace {

[[maybe_unused]] const bool registered = RegisterClass(ClassBuilder<class MenuBar1>("MenuBar1.MenuBar1", "MenuBar")
                                                           .Method("Constructor")
                                                           .Method("Untitled0")
                                                           .Method("Untitled1"));

Ref<class MenuBar1>& Instance() {
  static Ref<class MenuBar1> instance;
  return instance;
}

// An item with its four properties set, in the order every item gets them.
template <class Item>
Ref<Item> Made(const String& name, const String& text, const String& shortcut) {
  auto item = New<Item>();
  item->Name(name);
  item->AutoEnable(true);
  item->Text(text);
  item->KeyboardShortcut(shortcut);
  return item;
}

}  // namespace

void MenuBar1::Constructor() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  Append(Made<MenuItem>("FileMenu", "&File", ""));
  auto quit = Made<QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q");
  Child("FileMenu")->Append(quit);
}

void MenuBar1::Untitled1() {
  Append(Made<MenuItem>("EditMenu", "&Edit", ""));
  auto copy = Made<MenuItem>("EditCopy", "&Copy", "Cmd+C");
  Child("EditMenu")->Append(copy);
  auto paste = Made<MenuItem>("EditPaste", "&Paste", "Cmd+V");
  Child("EditMenu")->Append(paste);
}

Ref<class MenuBar1> MenuBar1() {
  if (!Instance()) {
    auto bar = New<class MenuBar1>();
    bar->Constructor();
    // Stored only once it is built: if Constructor throws, the next call starts again with a new
    // bar.
    Instance() = bar;
  }
  return Instance();
}

// An empty reference means no bar exists, so a later call of MenuBar1 would build another.
void _ReleaseMenuBar1() { Instance().Reset(); }
