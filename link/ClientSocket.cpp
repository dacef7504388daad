#include "link/ClientSocket.h"

#include "framework/ClassRegistry.h"
#include "framework/Date.h"
#include "link/MonitorEntry.h"
#include "link/Telegram.h"

namespace {
[[maybe_unused]] const bool registered = RegisterClass(
    ClassBuilder<ClientSocket>("ClientSocket", "TCPSocket")
        .Property("Display", "TextArea", Scope::Protected)
        .Property("mNum", "Int32", Scope::Protected)
        .Property("AlertBeep", "CheckBox", Scope::Protected)
        .Property("LifeMonitor", "CheckBox", Scope::Protected)
        .Method("Event_DataAvailable")
        .Method("Event_Error")
        .Method("Event_SendComplete", "", {"Boolean"})
        .Method("Event_Connected")
        .Method("Constructor", "", {"TextArea", "Int32", "CheckBox", "CheckBox"})
        .Method("ErrorMessage", "String", {"Int32"}));
}  // namespace

ClientSocket::~ClientSocket() {
  Display.Reset();
  AlertBeep.Reset();
  LifeMonitor.Reset();
}

void ClientSocket::Constructor(Ref<TextArea> display, int32_t num, Ref<CheckBox> alertBeep,
                               Ref<CheckBox> lifeMonitor) {
  Display = std::move(display);
  mNum = num;
  AlertBeep = std::move(alertBeep);
  LifeMonitor = std::move(lifeMonitor);
}

void ClientSocket::Event_Connected() {
  String stamp = TimeStamp(New<Date>());
  InsertMonitorEntry(Display, EventLine(stamp, FixedText::ConnectionEstablished), MonitorBlack);
  ScrollToTop(Display);
  ApplyBeepRule(AlertBeep);
}

// A life telegram, not an acknowledgement, while "Life" is unchecked: tested in this
// order, each only when the ones before it hold.
bool ClientSocket::IsSilencedLifeTelegram(const String& telegram) const {
  return IsLifeTelegram(telegram) && !IsAcknowledgement(telegram) && !LifeMonitor->Value();
}

void ClientSocket::Event_DataAvailable() {
  Ref<Date> now = New<Date>();
  String telegram = ReadTelegram(*this);
  if (IsSilencedLifeTelegram(telegram)) {
    WriteOutgoingText(*this, AcknowledgementTelegram(telegram));
    return;
  }
  String stamp = TimeStamp(now);
  InsertMonitorEntry(Display, telegram, MonitorBlue);
  InsertMonitorEntry(Display,
                     EventLine(stamp, IsAcknowledgement(telegram) ? FixedText::AcknowledgeReceived
                                                                  : FixedText::TelegramReceived),
                     MonitorBlack);
  ScrollToTop(Display);
  RefreshMonitor(Display);
  if (!IsAcknowledgement(telegram)) {
    String acknowledgement = AcknowledgementTelegram(telegram);
    WriteOutgoingText(*this, acknowledgement);
    InsertMonitorEntry(Display, acknowledgement, MonitorGreen);
    InsertMonitorEntry(Display, EventLine(stamp, FixedText::AcknowledgeSent), MonitorBlack);
    ScrollToTop(Display);
    RefreshMonitor(Display);
  }
  ApplyBeepRule(AlertBeep);
}

void ClientSocket::Event_Error() {
  String stamp = TimeStamp(New<Date>());
  InsertMonitorEntry(Display, EventLine(stamp, FixedText::ErrorPrefix + ErrorMessage(LastErrorCode())),
                     MonitorRed);
  ScrollToTop(Display);
  ApplyBeepRule(AlertBeep);
}

void ClientSocket::Event_SendComplete(bool) {}

String ClientSocket::ErrorMessage(int32_t code) {
  switch (code) {
    case SocketErrors::LostConnection:
      return "Lost connection";
    case SocketErrors::OutOfMemory:
      return "Out of memory";
    default:
      return "Communication layer fault";
  }
}
