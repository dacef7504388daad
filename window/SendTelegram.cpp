// Sending the operator's telegram to every connected client.
#include "framework/Beep.h"
#include "framework/Date.h"
#include "link/MonitorEntry.h"
#include "link/Telegram.h"
#include "window/PLC_Window.h"

void PLC_Window::SendTelegram(String telegram) {
  auto now = New<Date>();
  bool hasError = Contains(telegram, "Error");
  if (telegram.empty() || hasError) {
    if (hasError) Beep();
    return;
  }
  std::vector<Ref<TCPSocket>> connections = mServerSocket()->ActiveConnections();
  if (connections.empty()) {
    InsertMonitorEntry(TelegramBox(), EventLine(TimeStamp(now), FixedText::SendFailed), MonitorRed);
  } else {
    for (const auto& connection : connections) WriteOutgoingText(*connection, telegram);
    InsertMonitorEntry(TelegramBox(), telegram, MonitorGreen);
    InsertMonitorEntry(TelegramBox(), EventLine(TimeStamp(now), FixedText::TelegramSent), MonitorBlack);
  }
  ScrollToTop(TelegramBox());
  RefreshMonitor(TelegramBox());
  ApplyBeepRule(BeepBox());
}

void PLC_Window::SendButton_Action(Ref<PushButton>) {
  SendTelegram(ReplaceAll(DropFileArea()->Text(), EndOfLine, ""));
  DropFileArea()->SetFocus();
}
