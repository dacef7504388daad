// A text area's design properties: scroll bars and wrapping, frame, colours, the
// hidden selection, tabs and alignment.
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "framework/TextArea.h"

namespace {

QPlainTextEdit* Edit(const Ref<TextArea>& area) { return static_cast<QPlainTextEdit*>(area->Widget()); }

TEST(TextAreaDesign, AHorizontalScrollBarMeansLinesAreNotWrapped) {
  auto area = New<TextArea>();
  area->ScrollbarHorizontal(true);
  EXPECT_EQ(Edit(area)->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(Edit(area)->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  area->ScrollbarHorizontal(false);
  EXPECT_EQ(Edit(area)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(Edit(area)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  area->ScrollbarVertical(false);
  EXPECT_EQ(Edit(area)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(area->ScrollbarVertical());
}

TEST(TextAreaDesign, BaseColoursAndAHiddenSelection) {
  auto area = New<TextArea>();
  area->TextColor(RGB(0x10, 0x20, 0x30));
  area->BackColor(RGB(0xF0, 0xF0, 0xE0));
  QPalette palette = Edit(area)->palette();
  EXPECT_EQ(palette.color(QPalette::Text), QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(palette.color(QPalette::Base), QColor(0xF0, 0xF0, 0xE0));
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(0xF0, 0xF0, 0xE0));
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::HighlightedText), QColor(0x10, 0x20, 0x30));
  EXPECT_NE(palette.color(QPalette::Active, QPalette::Highlight), QColor(0xF0, 0xF0, 0xE0));
  area->HideSelection(false);
  palette = Edit(area)->palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));
}

TEST(TextAreaDesign, BorderTabsAndAlignment) {
  auto area = New<TextArea>();
  area->Border(false);
  EXPECT_EQ(Edit(area)->frameShape(), QFrame::NoFrame);
  area->Border(true);
  EXPECT_TRUE(area->Border());
  area->AcceptTabs(false);
  EXPECT_TRUE(Edit(area)->tabChangesFocus());
  area->AcceptTabs(true);
  EXPECT_FALSE(Edit(area)->tabChangesFocus());
  for (auto [code, alignment] : {std::pair{1, Qt::AlignLeft}, {2, Qt::AlignHCenter}, {3, Qt::AlignRight}}) {
    area->Alignment(code);
    EXPECT_EQ(Edit(area)->document()->defaultTextOption().alignment(), alignment) << code;
  }
}

}  // namespace
