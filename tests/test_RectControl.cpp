// What every visual control has: MouseExit, keyboard reach, enabling, help tag and
// font, read and set at run time.
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include "framework/Label.h"
#include "framework/PushButton.h"

namespace {

TEST(RectControl, MouseExitArrivesWhenThePointerLeavesWithTheControl) {
  auto button = New<PushButton>();
  int exits = 0;
  button->MouseExit.Set([&](Ref<RectControl> control) {
    // The handler takes the general control type, yet the reference must still compare equal to
    // the button itself.
    EXPECT_EQ(control, button);
    ++exits;
  });
  QEvent enter(QEvent::Enter), leave(QEvent::Leave);
  QApplication::sendEvent(button->Widget(), &enter);
  // Entering must not count, so the one exit can come only from the leave event.
  EXPECT_EQ(exits, 0);
  QApplication::sendEvent(button->Widget(), &leave);
  EXPECT_EQ(exits, 1);
}

TEST(RectControl, TabStopDecidesOnlyWhetherTheTabKeyReachesTheControl) {
  auto button = New<PushButton>();
  button->TabStop(false);
  EXPECT_FALSE(button->TabStop());
  // The focus policy is a set of flags. StrongFocus is tab and click together, so taking away the
  // tab flag must leave focus by click.
  EXPECT_FALSE(button->Widget()->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(button->Widget()->focusPolicy() & Qt::ClickFocus);
  button->TabStop(true);
  EXPECT_TRUE(button->TabStop());
  EXPECT_EQ(button->Widget()->focusPolicy(), Qt::StrongFocus);
}

TEST(RectControl, EnabledAndHelpTagActOnTheWidget) {
  auto label = New<Label>();
  label->Enabled(false);
  EXPECT_FALSE(label->Widget()->isEnabled());
  label->HelpTag("Help");
  EXPECT_EQ(label->Widget()->toolTip(), "Help");
  label->HelpTag("");
  EXPECT_TRUE(label->Widget()->toolTip().isEmpty());
}

TEST(RectControl, FontSizesCountInDesignUnitsOnePointAPixel) {
  auto label = New<Label>();
  label->TextSize(14.0f);
  label->TextUnit(0);
  label->TextFont("Courier");
  QFont font = label->Widget()->font();
  // The size is set in pixels, so 14 stays 14 whatever the resolution of the screen.
  EXPECT_EQ(font.pixelSize(), 14);
  // QFontInfo reports the font really used, not the one asked for. TextFont below still returns
  // the name that was set.
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Mono");
  label->Bold(true);
  label->Italic(true);
  label->Underline(true);
  font = label->Widget()->font();
  EXPECT_TRUE(font.bold() && font.italic() && font.underline());
  EXPECT_EQ(font.pixelSize(), 14);
  EXPECT_EQ(label->TextFont(), "Courier");
  EXPECT_EQ(label->TextSize(), 14.0f);
  // 11.6 is rounded to 12; cutting off the fraction would give 11.
  label->TextSize(11.6f);
  EXPECT_EQ(label->Widget()->font().pixelSize(), 12);
}

TEST(RectControl, FontUnitsOtherThanZeroAreRefused) {
  auto label = New<Label>();
  EXPECT_THROW(label->TextUnit(1), RuntimeException);
  // The refused value must leave the old unit in place.
  EXPECT_EQ(label->TextUnit(), 0);
}

TEST(RectControl, AControlThatNoWindowHoldsShowsNowhere) {
  auto label = New<Label>();
  label->Visible(true);
  // In Qt, showing a widget without a parent opens it as a window of its own, which must not
  // happen here. Visible still reports the wish.
  EXPECT_FALSE(label->Widget()->isVisible());
  EXPECT_TRUE(label->Visible());
}

}  // namespace
