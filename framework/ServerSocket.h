#pragma once
// A TCP listener on all interfaces with a pool of connection objects.
//
// The pool keeps MinimumSocketsAvailable unconnected sockets ready, asking for each new
// one through AddSocket, and hands every incoming client to one of them. A client beyond
// MaximumSocketsConnected is accepted and closed at once. A socket whose connection ends
// leaves the pool and is destroyed once its Error handler has returned.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Event.h"
#include "framework/Object.h"
#include "framework/TCPSocket.h"
#include "framework/Text.h"

class ServerSocket : public Object {
 public:
  ServerSocket();
  ~ServerSocket() override;

  // Bound to 0, the system picks a free port, which Port reports while listening.
  int32_t Port() const;
  void Port(int32_t value);
  int32_t MinimumSocketsAvailable() const;
  void MinimumSocketsAvailable(int32_t value);
  int32_t MaximumSocketsConnected() const;
  void MaximumSocketsConnected(int32_t value);

  // The first IPv4 address of an interface that is up, other than loopback; else 127.0.0.1.
  String LocalAddress() const;

  // A port that cannot be opened raises Error and writes one line on standard error.
  virtual void Listen();
  virtual void StopListening();
  virtual std::vector<Ref<TCPSocket>> ActiveConnections();

  Event<Ref<TCPSocket>(Ref<ServerSocket>)> AddSocket;
  Event<void(Ref<ServerSocket>)> Error;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};
