#include "link/cServerSocket.h"

#include "framework/ClassRegistry.h"

namespace {
[[maybe_unused]] const bool registered = RegisterClass(ClassBuilder<cServerSocket>("cServerSocket", "ServerSocket"));
}  // namespace

cServerSocket::~cServerSocket() = default;
