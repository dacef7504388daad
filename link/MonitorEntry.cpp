#include "link/MonitorEntry.h"

#include "framework/Beep.h"

void InsertMonitorEntry(const Ref<TextArea>& monitor, const String& entryText, Color color) {
  monitor->SelStart(0);
  monitor->SelLength(0);
  monitor->SelTextColor(color);
  monitor->SelText(entryText + EndOfLine);
}

String EventLine(const String& timeStamp, const String& fixedText) { return timeStamp + fixedText; }

String TimeStamp(const Ref<Date>& date) { return CStr(date); }

void ScrollToTop(const Ref<TextArea>& monitor) { monitor->ScrollPosition(0); }

void RefreshMonitor(const Ref<TextArea>& monitor) { monitor->Refresh(true); }

void ApplyBeepRule(const Ref<CheckBox>& beepBox) {
  if (beepBox->Value()) Beep();
}
