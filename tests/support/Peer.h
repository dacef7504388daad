#pragma once
// A client program on the loopback link, for tests: connects, sends raw bytes and
// collects what comes back.

#include <QTcpSocket>
#include <string>

class Peer {
 public:
  // Connects to 127.0.0.1 on the port and waits until the connection stands or has failed.
  explicit Peer(int port);

  bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  void Send(const std::string& bytes);

  // Everything received and not taken yet.
  const std::string& Received();
  // Waits until n bytes have come and takes them; empty when they did not come in time.
  std::string Take(size_t n, int timeoutMs = 5000);
  // Waits until the other side has closed the connection.
  bool WaitClosed(int timeoutMs = 5000);
  // Ends the connection with a reset instead of an orderly close.
  void Reset();
  void Close() { socket_.disconnectFromHost(); }
  int Descriptor() const { return static_cast<int>(socket_.socketDescriptor()); }

 private:
  QTcpSocket socket_;
  std::string received_;
};
