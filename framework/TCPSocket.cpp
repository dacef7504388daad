/*
 * Passes reads, writes and flushes on to the socket's connection; received bytes are tagged with
 * the encoding, not converted.
 */
#include "framework/TCPSocket.h"

#include "framework/SocketConnection.h"

String TCPSocket::ReadAll(TextEncoding encoding) {
  QByteArray bytes = ConnectionOf(*this).ReadAll();
  return String(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), encoding);
}

void TCPSocket::Write(const String& data) { ConnectionOf(*this).Write(data); }

void TCPSocket::Flush() { ConnectionOf(*this).Flush(); }
