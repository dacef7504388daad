#pragma once
// The link's TCP listener: the framework's listener under the link's own name.

#include "framework/ServerSocket.h"

class cServerSocket : public ServerSocket {};
