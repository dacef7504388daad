// Check boxes: Action when the operator clicks, not when the program sets the value;
// the design's state codes.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include "framework/CheckBox.h"

namespace {

TEST(CheckBox, ActionArrivesWhenClickedNotWhenTheProgramSetsTheValue) {
  auto box = New<CheckBox>();
  box->Caption("Beep");
  // The size is fixed so that the click at (6, 11) lands at the left edge, halfway down the 22
  // pixels.
  box->Widget()->resize(50, 22);
  int actions = 0;
  box->Action.Set([&](Ref<CheckBox> clicked) {
    EXPECT_EQ(clicked, box);
    ++actions;
  });
  // Sets the box without an Action; the click then turns true into false and brings the one
  // Action.
  box->Value(true);
  EXPECT_EQ(actions, 0);
  QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, 11));
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(box->Value());
}

TEST(CheckBox, StateCodesZeroUncheckedOneCheckedTwoNeither) {
  auto box = New<CheckBox>();
  auto* qt = static_cast<QCheckBox*>(box->Widget());
  box->State(1);
  EXPECT_EQ(qt->checkState(), Qt::Checked);
  EXPECT_TRUE(box->Value());
  box->State(0);
  EXPECT_EQ(qt->checkState(), Qt::Unchecked);
  EXPECT_EQ(box->State(), 0);
  box->State(2);
  EXPECT_EQ(qt->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(box->State(), 2);
  // Setting Value also ends the neither state: the code goes from 2 to 1, not back to 2.
  box->Value(true);
  EXPECT_EQ(box->State(), 1);
}

}  // namespace
