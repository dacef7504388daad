#pragma once
// A TCP connection: reading what has arrived, queued writing, and the Connected event.

#include "framework/SocketCore.h"
#include "framework/Text.h"

class TCPSocket : public SocketCore {
 public:
  // Everything received and not yet read, tagged with the given encoding (none: raw bytes).
  virtual String ReadAll(TextEncoding encoding = TextEncoding::None);

  // Queues the text's bytes for sending; never blocks. A write that would pile unsent
  // data beyond 4 MiB on top of data still waiting is refused whole: the connection is
  // closed and reports OutOfMemory through Error.
  virtual void Write(const String& data);

  // Pushes what is queued onto the network as far as it will go now; never blocks.
  virtual void Flush();

  virtual void Event_Connected() {}
};
