// Push buttons: Action when pressed, and no answer to Return unless made the default.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/PushButton.h"

namespace {

TEST(PushButton, ActionArrivesOncePerPressWithTheButton) {
  auto button = New<PushButton>();
  button->Caption("Send");
  int actions = 0;
  // The button is captured by reference. A copied Ref, stored in the button's own event, would
  // keep the button alive for good.
  button->Action.Set([&](Ref<PushButton> pressed) {
    EXPECT_EQ(pressed, button);
    ++actions;
  });
  // The widget is never shown or laid out, so it gets a size here for the clicks, which QTest aims
  // at its centre.
  button->Widget()->resize(76, 22);
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), "Send");
}

TEST(PushButton, IsNoDefaultButtonUnlessSetSo) {
  auto button = New<PushButton>();
  auto* qt = static_cast<QPushButton*>(button->Widget());
  EXPECT_FALSE(qt->autoDefault());
  EXPECT_FALSE(button->Default());
  // Qt keeps the two flags apart: autoDefault lets a focused button answer Return in a dialog,
  // default makes it the one pressed.
  button->Default(true);
  EXPECT_TRUE(qt->isDefault());
}

}  // namespace
