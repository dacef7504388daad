#pragma once
// Entries of the telegram traffic monitor: one coloured line each, inserted on top.

#include "framework/CheckBox.h"
#include "framework/Color.h"
#include "framework/Date.h"
#include "framework/Text.h"
#include "framework/TextArea.h"

inline constexpr Color MonitorBlue = RGB(0x00, 0x00, 0xFF);   // a received telegram
inline constexpr Color MonitorGreen = RGB(0x00, 0x80, 0x00);  // a telegram the system sent
inline constexpr Color MonitorRed = RGB(0xFF, 0x00, 0x00);    // an error
inline constexpr Color MonitorBlack = RGB(0x00, 0x00, 0x00);  // an event line

// The fixed texts of the event lines; each begins with its one blank.
namespace FixedText {
inline const String ConnectionEstablished = " Message: Connection established";
inline const String TelegramReceived = " Telegram received";
inline const String AcknowledgeReceived = " Acknowledge received";
inline const String AcknowledgeSent = " Acknowledge sent";
inline const String ErrorPrefix = " Error: ";
inline const String TelegramSent = " Telegram Sent";
inline const String SendFailed = " Error: Send failed (no connection)";
}  // namespace FixedText

// The entry text and a line end go in front of everything, in the colour given.
void InsertMonitorEntry(const Ref<TextArea>& monitor, const String& entryText, Color color);

String EventLine(const String& timeStamp, const String& fixedText);
String TimeStamp(const Ref<Date>& date);

void ScrollToTop(const Ref<TextArea>& monitor);
void RefreshMonitor(const Ref<TextArea>& monitor);

// One beep when the box is checked now.
void ApplyBeepRule(const Ref<CheckBox>& beepBox);
