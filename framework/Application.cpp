/*
 * Keeps the one registered application object and raises its Open event as part of registering it.
 */
#include "framework/Application.h"

#include <QCoreApplication>

#include "framework/QtText.h"

namespace {
Ref<Application>& Registered() {
  static Ref<Application> application;
  return application;
}
}  // namespace

Ref<FolderItem> Application::ExecutableFile() const {
  QString path = QCoreApplication::applicationFilePath();
  // Without a known path the result is nil.
  if (path.isEmpty()) return nullptr;
  return New<FolderItem>(FromQString(path));
}

void _RuntimeRegisterAppObject(const Ref<Application>& application) {
  // Stored first, because the Open handler may itself ask for the application through
  // _GetAppObject.
  Registered() = application;
  application->Event_Open();
}

Ref<Application> _GetAppObject() { return Registered(); }

void _RuntimeReleaseAppObject() { Registered().Reset(); }
