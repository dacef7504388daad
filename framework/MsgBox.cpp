/*
 * Shows a message and blocks until it is dismissed, unless a hook is installed, which then answers
 * in its place and supplies the result.
 */
#include "framework/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "framework/QtText.h"

namespace {

MsgBoxHandler& Hook() {
  static MsgBoxHandler hook;
  return hook;
}

QMessageBox::Icon IconOf(int code) {
  // The mask drops the button bits, so 49 gives 48, a warning. The icon bits are compared as one
  // number because 48 is also 16 + 32.
  switch (code & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int MsgBox(const String& message, int code, const String& title) {
  if (Hook()) return Hook()(message, code, title);
  // Without a screen nobody could dismiss the box: the message goes to standard error.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    // Reports OK, so the caller carries on as after a real box.
    return 1;
  }
  QMessageBox box(IconOf(code), ToQString(title), ToQString(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
  return 1;
}

void SetMsgBoxHook(MsgBoxHandler hook) { Hook() = std::move(hook); }
