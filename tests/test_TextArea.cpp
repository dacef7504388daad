// Selection and insertion in a text area: positions count characters, also beyond
// the 16-bit range; inserted text takes the colour set for it, and received bytes are
// shown one visible character each.
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "framework/TextArea.h"

TEST(TextArea, PositionsCountCharacters) {
  auto area = New<TextArea>();
  area->Text("a😀b€c");
  area->SelStart(2);
  area->SelLength(2);
  EXPECT_EQ(area->SelStart(), 2);
  EXPECT_EQ(area->SelLength(), 2);
  EXPECT_EQ(area->SelText(), "b€");
  area->SelStart(static_cast<int>(Len(area->Text())));
  EXPECT_EQ(area->SelStart(), 5);
}

TEST(TextArea, InsertsAtTheCaretInItsColour) {
  auto area = New<TextArea>();
  area->Text("old");
  area->SelStart(0);
  area->SelLength(0);
  area->SelTextColor(RGB(0xFF, 0, 0));
  area->SelText(String(std::string("\x01\r\xE4new\n"), TextEncoding::None));
  // Received bytes: each one character, a control byte other than the line end as its picture.
  EXPECT_EQ(area->Text(), "\u2401\u240D\u00E4new\nold");
  auto* edit = static_cast<QPlainTextEdit*>(area->Widget());
  QTextBlock first = edit->document()->firstBlock();
  EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(0xFF, 0, 0));
  EXPECT_EQ(first.next().text(), "old");
}
