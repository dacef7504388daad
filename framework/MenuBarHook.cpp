#include "framework/MenuBarHook.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "framework/Application.h"
#include "framework/MenuItemQt.h"

void AttachMenuBar(QMainWindow* window) {
  auto application = _GetAppObject();
  if (!application || !application->MenuBar()) return;
  auto* bar = new QMenuBar(window);
  AddMenuItems(bar, application->MenuBar());
  // The window takes the commands' shortcuts too, so that they act while their menu is hidden.
  for (QAction* action : bar->findChildren<QAction*>())
    if (!action->menu()) window->addAction(action);
  window->setMenuBar(bar);
}
