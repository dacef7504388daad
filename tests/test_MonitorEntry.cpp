// Monitor entries on a real text area: order, colours, selection, scrolling, the beep rule.
#include "link/MonitorEntry.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "framework/Beep.h"
#include "tests/support/MonitorLines.h"

namespace {

// The monitor's insert, scroll and beep functions run here on a bare TextArea, with no main window
// or socket. Each insert puts the entry and a line feed at the start of the text; the tests read
// back the text, the colour of each line, the caret and the scroll position. The beep test swaps
// in a counting hook and removes it at its end, because the hook refers to a local variable of
// that test.
const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);

// Read-only, as the window's monitor is, so the tests also show that entries go in where an
// operator cannot type.
Ref<TextArea> Monitor() {
  auto monitor = New<TextArea>();
  monitor->ReadOnly(true);
  return monitor;
}

TEST(MonitorEntry, NewestOnTopEachInItsColour) {
  auto monitor = Monitor();
  InsertMonitorEntry(monitor, String(std::string("\xE4\xFF telegram"), TextEncoding::None), MonitorBlue);
  InsertMonitorEntry(monitor, "event", MonitorBlack);
  InsertMonitorEntry(monitor, "ack", MonitorGreen);
  InsertMonitorEntry(monitor, "error", MonitorRed);
  auto lines = MonitorLines(monitor);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "error");
  EXPECT_EQ(lines[0].color, Red);
  EXPECT_EQ(lines[1].text, "ack");
  EXPECT_EQ(lines[1].color, Green);
  EXPECT_EQ(lines[2].text, "event");
  EXPECT_EQ(lines[2].color, Black);
  EXPECT_EQ(lines[3].text, "\xE4\xFF telegram");  // one character per received byte
  EXPECT_EQ(lines[3].color, Blue);
  // The area gives its text back as UTF-8: byte E4 becomes C3 A4 and byte FF becomes C3 BF. The
  // oldest entry ends in a line feed too.
  EXPECT_EQ(monitor->Text(), "error\nack\nevent\n\xC3\xA4\xC3\xBF telegram\n");
}

TEST(MonitorEntry, AnEntryEndsTheOperatorsSelectionWithoutReplacingIt) {
  auto monitor = Monitor();
  InsertMonitorEntry(monitor, "older line", MonitorBlack);
  // Selects "der l" in "older line"; an insert that replaced the selection would lose these five
  // characters.
  monitor->SelStart(2);
  monitor->SelLength(5);
  InsertMonitorEntry(monitor, "new", MonitorRed);
  EXPECT_EQ(monitor->Text(), "new\nolder line\n");
  EXPECT_EQ(monitor->SelLength(), 0);
  EXPECT_EQ(MonitorLines(monitor)[1].color, Black);
}

// The insert path spares the widget's caret moves it does not need; the caret still
// ends where each step puts it.
TEST(MonitorEntry, TheCaretFollowsEachStep) {
  auto monitor = Monitor();
  InsertMonitorEntry(monitor, "abc", MonitorBlack);
  // "abc" and its line feed are four characters, so the caret stands right behind the new entry;
  // "de" below gives three.
  EXPECT_EQ(monitor->SelStart(), 4);
  EXPECT_EQ(monitor->SelLength(), 0);
  InsertMonitorEntry(monitor, "de", MonitorBlack);
  EXPECT_EQ(monitor->SelStart(), 3);
  // The text is now "de", line feed, "abc", line feed. Position 4 with length 2 is "bc"; the X
  // replaces it and the caret ends at 4 + 1 = 5.
  monitor->SelStart(4);
  monitor->SelLength(2);
  monitor->SelText("X");
  EXPECT_EQ(monitor->Text(), "de\naX\n");
  EXPECT_EQ(monitor->SelStart(), 5);
  EXPECT_EQ(monitor->SelLength(), 0);
}

TEST(MonitorEntry, EventLineIsTheTimeStampThenTheFixedText) {
  String stamp = TimeStamp(New<Date>());
  QRegularExpression form(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)");
  EXPECT_TRUE(form.match(QString::fromStdString(stamp)).hasMatch()) << stamp;
  // The same stamp is used on both sides, so a clock that ticks between two calls cannot upset the
  // comparison.
  EXPECT_EQ(EventLine(stamp, FixedText::TelegramReceived), stamp + " Telegram received");
}

TEST(MonitorEntry, ScrollToTopShowsTheNewestLine) {
  auto monitor = Monitor();
  monitor->Width(200);
  monitor->Height(80);
  monitor->Widget()->show();
  for (int i = 0; i < 200; ++i) InsertMonitorEntry(monitor, "line", MonitorBlack);
  auto* bar = static_cast<QPlainTextEdit*>(monitor->Widget())->verticalScrollBar();
  bar->setValue(bar->maximum());
  // Makes sure the view has really left the top; otherwise the last check would pass even if
  // ScrollToTop did nothing.
  ASSERT_GT(monitor->ScrollPosition(), 0);
  ScrollToTop(monitor);
  RefreshMonitor(monitor);
  EXPECT_EQ(monitor->ScrollPosition(), 0);
}

TEST(MonitorEntry, BeepRuleReadsTheBoxWhenTheBeepIsDue) {
  int beeps = 0;
  SetBeepHook([&] { ++beeps; });
  auto box = New<CheckBox>();
  box->Value(true);
  ApplyBeepRule(box);
  EXPECT_EQ(beeps, 1);
  box->Value(false);
  // The box is asked anew at each call: checked, unchecked, checked gives the counts 1, 1, 2.
  ApplyBeepRule(box);
  EXPECT_EQ(beeps, 1);
  box->Value(true);
  ApplyBeepRule(box);
  EXPECT_EQ(beeps, 2);
  SetBeepHook(nullptr);
}

TEST(MonitorEntry, AMissingMonitorOrBoxRaisesNilObject) {
  EXPECT_THROW(InsertMonitorEntry(nullptr, "x", MonitorBlack), NilObjectException);
  EXPECT_THROW(ScrollToTop(nullptr), NilObjectException);
  EXPECT_THROW(ApplyBeepRule(nullptr), NilObjectException);
}

}  // namespace
