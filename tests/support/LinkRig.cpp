#include "tests/support/LinkRig.h"

#include "framework/Beep.h"

LinkRig::LinkRig(int maximumConnected, Maker maker) {
  monitor->ReadOnly(true);
  beepBox->Value(true);
  lifeBox->Value(true);
  SetBeepHook([this] { ++beeps; });
  listener->Port(0);
  listener->MinimumSocketsAvailable(2);
  listener->MaximumSocketsConnected(maximumConnected);
  listener->AddSocket.Set([this, maker](Ref<ServerSocket>) -> Ref<TCPSocket> {
    Ref<ClientSocket> socket = maker ? maker() : New<ClientSocket>();
    socket->Constructor(monitor, created++, beepBox, lifeBox);
    made.push_back(socket.Shared());
    return socket;
  });
  listener->Listen();
}

LinkRig::~LinkRig() { SetBeepHook(nullptr); }
