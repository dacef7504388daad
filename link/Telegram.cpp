#include "link/Telegram.h"

String ReadTelegram(TCPSocket& connection) {
  String telegram = connection.ReadAll();
  connection.Purge();
  return telegram;
}

bool Contains(const String& text, const String& find) { return InStr(1, text, find) > 0; }

bool Equals(const String& a, const String& b) {
  return static_cast<const std::string&>(a) == static_cast<const std::string&>(b);
}

bool IsAcknowledgement(const String& telegram) { return Equals(Mid(telegram, 35, 1), "A"); }

bool IsLifeTelegram(const String& telegram) { return Contains(telegram, "LIFE"); }

String AcknowledgementTelegram(const String& telegram) {
  int64_t length = Len(telegram);
  return Mid(telegram, 9, 8) + Left(telegram, 8) + Mid(telegram, 17, 18) + "A " + Right(telegram, length - 36);
}

void WriteOutgoingText(TCPSocket& connection, const String& text) {
  connection.Write(ConvertEncoding(text, Encodings::ASCII));
  connection.Flush();
}
