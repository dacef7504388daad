#pragma once
// The telegram as the link sees it: reading one, the two text tests, the acknowledgement
// telegram, and the outgoing text. Nothing here keeps state.

#include "framework/TCPSocket.h"
#include "framework/Text.h"

// Everything the connection has received, as raw bytes; the connection keeps nothing.
String ReadTelegram(TCPSocket& connection);

// The two text tests of the whole system: case-sensitive, byte for byte.
bool Contains(const String& text, const String& find);
bool Equals(const String& a, const String& b);

// Character 35 is "A".
bool IsAcknowledgement(const String& telegram);
// "LIFE" anywhere.
bool IsLifeTelegram(const String& telegram);

// Positions 9-16, 1-8, 17-34, "A ", 37 to the end; shorter telegrams give what they have.
String AcknowledgementTelegram(const String& telegram);

// Converts the text to ASCII, writes it and flushes, adding nothing.
void WriteOutgoingText(TCPSocket& connection, const String& text);
