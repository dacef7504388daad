#pragma once
// A listener of the link on an ephemeral loopback port whose AddSocket answer builds
// ClientSockets on a real monitor and two real check boxes, both checked.

#include <functional>
#include <memory>
#include <vector>

#include "framework/CheckBox.h"
#include "framework/TextArea.h"
#include "link/ClientSocket.h"
#include "link/cServerSocket.h"
#include "tests/support/MonitorLines.h"

class LinkRig {
 public:
  // Makes each pooled socket before it is constructed; the default makes a ClientSocket.
  using Maker = std::function<Ref<ClientSocket>()>;

  explicit LinkRig(int maximumConnected = 20, Maker maker = nullptr);
  ~LinkRig();

  int Port() const { return listener->Port(); }
  std::vector<MonitorLine> Lines(int count = -1) const { return MonitorLines(monitor, count); }
  int LineCount() const { return MonitorLineCount(monitor); }

  Ref<TextArea> monitor = New<TextArea>();
  Ref<CheckBox> beepBox = New<CheckBox>();
  Ref<CheckBox> lifeBox = New<CheckBox>();
  Ref<cServerSocket> listener = New<cServerSocket>();
  int beeps = 0;
  int created = 0;
  std::vector<std::weak_ptr<ClientSocket>> made;
};
