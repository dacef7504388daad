/*
 * Gathers incoming bytes in received_, which Received fills from the socket and Take empties from
 * the front. The waits go through WaitFor, so a server in the same process is served meanwhile.
 */
#include "tests/support/Peer.h"

#include <sys/socket.h>

#include "tests/support/Wait.h"

Peer::Peer(int port) {
  socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  WaitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState ||
                          socket_.state() == QAbstractSocket::UnconnectedState; });
}

void Peer::Send(const std::string& bytes) {
  socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket_.flush();
}

const std::string& Peer::Received() {
  QByteArray bytes = socket_.readAll();
  received_.append(bytes.constData(), static_cast<size_t>(bytes.size()));
  return received_;
}

std::string Peer::Take(size_t n, int timeoutMs) {
  // After a timeout the bytes that did come stay for a later call.
  if (!WaitFor([&] { return Received().size() >= n; }, timeoutMs)) return {};
  std::string taken = received_.substr(0, n);
  received_.erase(0, n);
  return taken;
}

bool Peer::WaitClosed(int timeoutMs) {
  return WaitFor([this] {
    Received();
    return socket_.state() == QAbstractSocket::UnconnectedState;
  }, timeoutMs);
}

void Peer::Reset() {
  // Lingering switched on with zero seconds makes the close send a reset.
  linger hard{1, 0};
  setsockopt(Descriptor(), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  socket_.abort();
}
