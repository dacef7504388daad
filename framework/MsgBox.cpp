#include "framework/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/QtText.h"

namespace {

MsgBoxHandler& Hook() {
  static MsgBoxHandler hook;
  return hook;
}

QMessageBox::Icon IconOf(int code) {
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
  QMessageBox box(IconOf(code), ToQString(title), ToQString(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
  return 1;
}

void SetMsgBoxHook(MsgBoxHandler hook) { Hook() = std::move(hook); }
