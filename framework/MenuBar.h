#pragma once
// The application's menu bar: the root item, whose children are the menus.

#include "framework/MenuItem.h"

class MenuBar : public MenuItem {
 public:
  // Builds the bar's menus; a bar of the program's own replaces it.
  virtual void Constructor() {}
};
