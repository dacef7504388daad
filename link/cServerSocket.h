#pragma once
// The link's TCP listener: the framework's listener under the link's own name.

#include "framework/ServerSocket.h"

class cServerSocket : public ServerSocket {
 public:
  // Defined beside the class's registration, so every program that makes one registers it.
  ~cServerSocket() override;
};
