#pragma once
// One pooled connection of the link: answers each telegram with its acknowledgement
// and writes the connection's traffic into the monitor.

#include <cstdint>

#include "framework/CheckBox.h"
#include "framework/TCPSocket.h"
#include "framework/Text.h"
#include "framework/TextArea.h"

class ClientSocket : public TCPSocket {
 public:
  ~ClientSocket() override;

  void Event_DataAvailable() override;
  void Event_Error() override;
  void Event_SendComplete(bool userAborted) override;
  void Event_Connected() override;
  void Constructor(Ref<TextArea> Display, int32_t mNum, Ref<CheckBox> AlertBeep, Ref<CheckBox> LifeMonitor);
  virtual String ErrorMessage(int32_t code);

 protected:
  Ref<TextArea> Display;
  int32_t mNum = 0;
  Ref<CheckBox> AlertBeep;
  Ref<CheckBox> LifeMonitor;

 private:
  bool IsSilencedLifeTelegram(const String& telegram) const;
};
