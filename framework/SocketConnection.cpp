/*
 * Turns the signals of a Qt socket into events on the owning SocketCore, posted through Later so
 * that handlers run outside the signal. Attach supplies the socket; until then reads give nothing
 * and writes are dropped. The first Fail fixes the error code and marks the end; the Error event
 * and then onEnded follow.
 */
#include "framework/SocketConnection.h"

#include <QTcpSocket>

#include "framework/Later.h"
#include "framework/Runtime.h"

namespace {

int32_t ErrorCode(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::NetworkError:
      return SocketErrors::LostConnection;
    case QAbstractSocket::SocketResourceError:
      return SocketErrors::OutOfMemory;
    default:
      return SocketErrors::Fault;
  }
}

}  // namespace

SocketConnection::SocketConnection(SocketCore& owner) : owner_(owner) {}

// The Qt socket's signals only post calls, so it is never inside one of its emissions here.
SocketConnection::~SocketConnection() {
  if (!socket_) return;
  // Comes first, because abort emits signals whose slots would use this half-destroyed object.
  socket_->disconnect();
  socket_->abort();
  delete socket_;
}

void SocketConnection::Attach(QTcpSocket* socket, std::function<void()> onEnded) {
  socket_ = socket;
  // An accepted socket is a child of its QTcpServer, which would delete it along with itself; this
  // object owns it from here on.
  socket_->setParent(nullptr);
  onEnded_ = std::move(onEnded);
  QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { PostDataAvailable(); });
  QObject::connect(socket_, &QTcpSocket::bytesWritten, socket_, [this] {
    if (socket_->bytesToWrite() == 0) PostSendComplete();
  });
  QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                   [this](QAbstractSocket::SocketError error) { Fail(ErrorCode(error)); });
  QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { Fail(SocketErrors::LostConnection); });
  // What happened between accepting and handing over raised no signal that we heard.
  if (socket_->bytesAvailable() > 0) PostDataAvailable();
  if (socket_->state() != QAbstractSocket::ConnectedState) Fail(SocketErrors::LostConnection);
}

bool SocketConnection::IsConnected() const {
  return socket_ && !ended_ && socket_->state() == QAbstractSocket::ConnectedState;
}

// Tests socket_ but not ended_, so bytes received before the peer closed can still be read.
QByteArray SocketConnection::ReadAll() { return socket_ ? socket_->readAll() : QByteArray(); }

void SocketConnection::Purge() {
  if (socket_) socket_->skip(socket_->bytesAvailable());
}

void SocketConnection::Write(const String& data) {
  if (!IsConnected()) return;
  int64_t waiting = socket_->bytesToWrite();
  // With 4,000,000 bytes waiting, another 300,000 would pass the limit of 4,194,304 and end the
  // connection; with nothing waiting, the size is not tested.
  if (waiting > 0 && waiting + static_cast<int64_t>(data.size()) > UnsentLimit) {
    // Must precede abort, whose disconnected signal would otherwise record LostConnection instead
    // of OutOfMemory.
    Fail(SocketErrors::OutOfMemory);
    socket_->abort();
    return;
  }
  socket_->write(data.data(), static_cast<qint64>(data.size()));
}

void SocketConnection::Flush() {
  if (IsConnected()) socket_->flush();
}

// Several signals may come before the call runs: the first takes everything, the rest see nothing.
void SocketConnection::PostDataAvailable() {
  Later(owner_, [](SocketCore& socket) {
    if (ConnectionOf(socket).socket_->bytesAvailable() > 0) socket.Event_DataAvailable();
  });
}

void SocketConnection::PostSendComplete() {
  Later(owner_, [](SocketCore& socket) { socket.Event_SendComplete(false); });
}

void SocketConnection::Fail(int32_t code) {
  // One end can bring both errorOccurred and disconnected; only the first is recorded and
  // reported.
  if (ended_) return;
  ended_ = true;
  lastError_ = code;
  Later(owner_, [](SocketCore& socket) {
    // Guarded, so that onEnded still runs when the Error handler throws and the server can let go
    // of the socket.
    runtime::Guarded([&] { socket.Event_Error(); });
    // Works on a copy, since the call may release the socket whose connection holds the original.
    if (auto onEnded = ConnectionOf(socket).onEnded_) onEnded();
  });
}
