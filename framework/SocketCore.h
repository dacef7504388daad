#pragma once
// Base of the framework's sockets: the received-data, error and send-complete events,
// the last error code, and discarding what has been received.
//
// Every event is raised from the event loop, one at a time, never from inside a call
// that the program makes on the socket (a Write or Flush never runs an event handler).

#include <cstdint>
#include <memory>

#include "framework/Object.h"

class SocketConnection;
class SocketCore;
// The Qt side of a socket (framework-internal).
SocketConnection& ConnectionOf(SocketCore& socket);

// The error codes that LastErrorCode reports.
namespace SocketErrors {
inline constexpr int32_t Fault = 100;           // any failure not listed below
inline constexpr int32_t LostConnection = 102;  // the peer closed or reset the connection
inline constexpr int32_t OutOfMemory = 108;     // more unsent data than a connection may hold
}  // namespace SocketErrors

class SocketCore : public Object {
 public:
  ~SocketCore() override;

  // Discards whatever received data the socket still holds.
  virtual void Purge();

  int32_t LastErrorCode() const;
  bool IsConnected() const;

  virtual void Event_DataAvailable() {}
  virtual void Event_Error() {}
  virtual void Event_SendComplete(bool /*userAborted*/) {}

 protected:
  SocketCore();

 private:
  friend SocketConnection& ConnectionOf(SocketCore& socket);
  std::unique_ptr<SocketConnection> connection_;
};
