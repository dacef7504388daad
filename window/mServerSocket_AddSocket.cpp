// The window's answer to its listener's request for one more pooled connection.
#include "link/ClientSocket.h"
#include "window/PLC_Window.h"

Ref<TCPSocket> PLC_Window::mServerSocket_AddSocket(Ref<cServerSocket>) {
  Ref<ClientSocket> socket = __New<ClientSocket>();
  Ref<TextArea> monitor = TelegramBox();
  Ref<CheckBox> beepBox = BeepBox();
  Ref<CheckBox> lifeBox = LifeBox();
  socket->Constructor(monitor, curSocket, beepBox, lifeBox);
  // 32-bit addition that wraps, as the counter's type does, instead of overflowing.
  curSocket = static_cast<int32_t>(static_cast<uint32_t>(curSocket) + 1u);
  return socket;
}
