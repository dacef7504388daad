#pragma once
// The Qt socket under a SocketCore (framework-internal).

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "framework/SocketCore.h"
#include "framework/Text.h"

class QTcpSocket;

class SocketConnection {
 public:
  // Unsent data that one connection may pile up. A write that would pass it while earlier
  // data still waits ends the connection; one answer alone may be larger, since it is no
  // larger than a delivery that the kernel's receive buffer held.
  static constexpr int64_t UnsentLimit = 4 << 20;

  explicit SocketConnection(SocketCore& owner);
  ~SocketConnection();
  SocketConnection(const SocketConnection&) = delete;
  SocketConnection& operator=(const SocketConnection&) = delete;

  // Takes over an accepted Qt socket. onEnded runs once the Error handler of its end returns.
  void Attach(QTcpSocket* socket, std::function<void()> onEnded);

  bool IsConnected() const;
  int32_t LastErrorCode() const { return lastError_; }
  QByteArray ReadAll();
  void Purge();
  void Write(const String& data);
  void Flush();

 private:
  void PostDataAvailable();
  void PostSendComplete();
  // Ends the connection; Error follows from the event loop.
  void Fail(int32_t code);

  SocketCore& owner_;
  QTcpSocket* socket_ = nullptr;
  std::function<void()> onEnded_;
  int32_t lastError_ = 0;
  bool ended_ = false;
};
