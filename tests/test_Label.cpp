// Labels: text, alignment codes, colour, one line or several, selection, background.
#include <QLabel>

#include <gtest/gtest.h>

#include "framework/Label.h"

namespace {

TEST(Label, AlignmentCodesZeroLeftOneCentredTwoRight) {
  auto label = New<Label>();
  auto* qt = static_cast<QLabel*>(label->Widget());
  // The codes choose the horizontal part only; the vertical centre is added in the comparison and
  // holds for all three.
  const std::pair<int32_t, Qt::Alignment> codes[] = {{0, Qt::AlignLeft}, {1, Qt::AlignHCenter}, {2, Qt::AlignRight}};
  for (auto [code, alignment] : codes) {
    label->TextAlign(code);
    EXPECT_EQ(label->TextAlign(), code);
    EXPECT_EQ(qt->alignment(), alignment | Qt::AlignVCenter) << code;
  }
}

TEST(Label, TextColourLinesSelectionAndBackground) {
  auto label = New<Label>();
  auto* qt = static_cast<QLabel*>(label->Widget());
  label->Text("\u00A9 2026");
  EXPECT_EQ(qt->text(), QString::fromUtf8("\u00A9 2026"));
  EXPECT_EQ(label->Text(), "\u00A9 2026");
  label->TextColor(RGB(0x90, 0x90, 0x90));
  EXPECT_EQ(qt->palette().color(QPalette::WindowText), QColor(0x90, 0x90, 0x90));
  label->Multiline(true);
  EXPECT_TRUE(qt->wordWrap());
  label->Selectable(true);
  // Tests the one flag, as others may be set beside it.
  EXPECT_TRUE(qt->textInteractionFlags() & Qt::TextSelectableByMouse);
  // A new label starts out transparent. Qt's flag is the opposite: it fills the background only
  // when Transparent is false.
  EXPECT_TRUE(label->Transparent());
  EXPECT_FALSE(qt->autoFillBackground());
  label->Transparent(false);
  EXPECT_TRUE(qt->autoFillBackground());
}

}  // namespace
