/*
 * Accepts TCP clients and pairs each one it admits with a TCPSocket obtained through AddSocket.
 * Listen opens the port and fills the pool; a new connection then posts AcceptPending, which takes
 * a socket, hands it the client, raises its connected event and refills the pool. Admitted sockets
 * stay in connected until their end has been reported, when the callback given to Attach removes
 * them.
 */
#include "framework/ServerSocket.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <deque>

#include "framework/Later.h"
#include "framework/QtText.h"
#include "framework/Runtime.h"
#include "framework/SocketConnection.h"

struct ServerSocket::Listener {
  explicit Listener(ServerSocket& owner) : owner(owner) {}

  void FillPool();
  Ref<TCPSocket> TakeReady();
  int ConnectedCount() const;
  void AcceptPending();
  void HandOver(QTcpSocket* client, const Ref<TCPSocket>& socket);
  void Remove(const TCPSocket* socket);

  ServerSocket& owner;
  QTcpServer server;
  int32_t port = 0;
  int32_t minimumAvailable = 0;
  int32_t maximumConnected = 0;
  std::deque<Ref<TCPSocket>> ready;       // unconnected, oldest first
  std::vector<Ref<TCPSocket>> connected;  // in the order they connected
};

// Runs after Listen and after each admitted client, so a changed minimum waits for the next of
// these. With a minimum of 2, admitting one client leaves 1 ready and one AddSocket call restores
// 2. A nil answer ends the filling early, so ready holds no nil reference.
void ServerSocket::Listener::FillPool() {
  while (static_cast<int32_t>(ready.size()) < minimumAvailable) {
    Ref<TCPSocket> socket = owner.AddSocket.Raise(RefTo(&owner));
    if (!socket) return;
    ready.push_back(socket);
  }
}

Ref<TCPSocket> ServerSocket::Listener::TakeReady() {
  if (ready.empty()) return owner.AddSocket.Raise(RefTo(&owner));
  Ref<TCPSocket> socket = ready.front();
  ready.pop_front();
  return socket;
}

// An ended socket stays in the list until its Error handler has returned, so the list's size would
// still count it against the maximum.
int ServerSocket::Listener::ConnectedCount() const {
  return static_cast<int>(std::count_if(connected.begin(), connected.end(),
                                        [](const Ref<TCPSocket>& s) { return s->IsConnected(); }));
}

void ServerSocket::Listener::AcceptPending() {
  while (QTcpSocket* accepted = server.nextPendingConnection()) {
    // Closed at once unless a pooled socket takes it, also when AddSocket throws.
    std::unique_ptr<QTcpSocket> client(accepted);
    // At the initial maximum of 0 no client is admitted. With 1, a second client is aborted while
    // the first is connected, and uses up no pooled socket.
    Ref<TCPSocket> socket = ConnectedCount() < maximumConnected ? TakeReady() : nullptr;
    if (!socket) {
      client->abort();
      continue;
    }
    HandOver(client.release(), socket);
    // Guarded keeps a handler's exception out of this loop, so the refill and the remaining
    // clients still get their turn.
    runtime::Guarded([&] { socket->Event_Connected(); });
    FillPool();
  }
}

void ServerSocket::Listener::HandOver(QTcpSocket* client, const Ref<TCPSocket>& socket) {
  connected.push_back(socket);
  // The callback holds the server weakly, since a socket may outlive it, and the socket as a bare
  // pointer, since a counted one stored in the socket's own connection would keep it alive. Remove
  // only compares that pointer.
  std::weak_ptr<Object> weakServer = owner.weak_from_this();
  ConnectionOf(*socket).Attach(client, [weakServer, raw = socket.Get()] {
    if (auto server = weakServer.lock()) static_cast<ServerSocket&>(*server).listener_->Remove(raw);
  });
}

void ServerSocket::Listener::Remove(const TCPSocket* socket) {
  std::erase_if(connected, [socket](const Ref<TCPSocket>& s) { return s.Get() == socket; });
}

ServerSocket::ServerSocket() : listener_(std::make_unique<Listener>(*this)) {
  // One posted run takes all pending clients, so a later one may find none.
  QObject::connect(&listener_->server, &QTcpServer::newConnection, &listener_->server,
                   [this] { Later(*this, [](ServerSocket& s) { s.listener_->AcceptPending(); }); });
}

ServerSocket::~ServerSocket() = default;

int32_t ServerSocket::Port() const {
  return listener_->server.isListening() ? listener_->server.serverPort() : listener_->port;
}
void ServerSocket::Port(int32_t value) { listener_->port = value; }
int32_t ServerSocket::MinimumSocketsAvailable() const { return listener_->minimumAvailable; }
void ServerSocket::MinimumSocketsAvailable(int32_t value) { listener_->minimumAvailable = value; }
int32_t ServerSocket::MaximumSocketsConnected() const { return listener_->maximumConnected; }
void ServerSocket::MaximumSocketsConnected(int32_t value) { listener_->maximumConnected = value; }

String ServerSocket::LocalAddress() const {
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    if (!nic.flags().testFlag(QNetworkInterface::IsUp) || nic.flags().testFlag(QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& entry : nic.addressEntries())
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return FromQString(entry.ip().toString());
  }
  return "127.0.0.1";
}

void ServerSocket::Listen() {
  QTcpServer& server = listener_->server;
  // A port set while listening is used only after StopListening and another Listen.
  if (server.isListening()) return;
  if (!server.listen(QHostAddress::Any, static_cast<quint16>(listener_->port))) {
    std::fprintf(stderr, "ServerSocket: cannot listen on port %d: %s\n", listener_->port,
                 server.errorString().toLocal8Bit().constData());
    Error.Raise(RefTo(this));
    return;
  }
  listener_->FillPool();
}

// Closes only the listener: connected sockets stay connected and ready ones stay in the pool.
void ServerSocket::StopListening() { listener_->server.close(); }

std::vector<Ref<TCPSocket>> ServerSocket::ActiveConnections() {
  std::vector<Ref<TCPSocket>> active;
  for (const Ref<TCPSocket>& socket : listener_->connected)
    if (socket->IsConnected()) active.push_back(socket);
  return active;
}
