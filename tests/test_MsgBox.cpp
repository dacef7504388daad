// The message box: modal, with the icon of its code and OK, until dismissed; on a
// platform without a screen, a line on standard error.
#include "framework/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/Xvfb.h"

namespace {

struct Shown {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Reads the box once it is up, then presses its OK button.
void DismissWhenShown(Shown& shown) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())};
    box->button(QMessageBox::Ok)->click();
    poll->deleteLater();
  });
  poll->start(10);
}

}  // namespace

TEST(MsgBox, ShowsTheMessageWithItsIconAndOkUntilDismissed) {
  if (!OnXvfb()) return RunOnXvfb();
  struct Case {
    int code;
    QMessageBox::Icon icon;
  } cases[] = {{64, QMessageBox::Information}, {48, QMessageBox::Warning}, {16, QMessageBox::Critical},
               {32, QMessageBox::Question},    {0, QMessageBox::NoIcon}};
  for (const auto& c : cases) {
    Shown shown;
    DismissWhenShown(shown);
    EXPECT_EQ(MsgBox("This application is already running!", c.code, "Tarvenmoor"), 1);
    EXPECT_EQ(shown.title, "Tarvenmoor");
    EXPECT_EQ(shown.text, "This application is already running!");
    EXPECT_EQ(shown.icon, c.icon) << c.code;
    EXPECT_EQ(shown.buttons, 1);
  }
}

// Without a screen nobody could dismiss the box, so it does not wait.
TEST(MsgBox, WithoutAScreenTheMessageGoesToStandardError) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox("This application is already running!", 64, "Tarvenmoor"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvenmoor: This application is already running!\n");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MsgBox, AHookAnswersInsteadOfTheBox) {
  String seen;
  SetMsgBoxHook([&](const String& message, int code, const String& title) {
    seen = message + "|" + Str(code) + "|" + title;
    return 1;
  });
  EXPECT_EQ(MsgBox("Hello", 64, "Title"), 1);
  EXPECT_EQ(seen, "Hello|64|Title");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  SetMsgBoxHook(nullptr);
}
