/*
 * Gives each socket its connection at construction and passes calls on to it.
 */
#include "framework/SocketCore.h"

#include "framework/SocketConnection.h"

SocketCore::SocketCore() : connection_(std::make_unique<SocketConnection>(*this)) {}

// Defined here because unique_ptr needs the complete SocketConnection type to delete it.
SocketCore::~SocketCore() = default;

SocketConnection& ConnectionOf(SocketCore& socket) { return *socket.connection_; }

void SocketCore::Purge() { connection_->Purge(); }

int32_t SocketCore::LastErrorCode() const { return connection_->LastErrorCode(); }

bool SocketCore::IsConnected() const { return connection_->IsConnected(); }
