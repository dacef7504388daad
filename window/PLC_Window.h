#pragma once
// The main window, where the operator watches the telegram traffic and sends
// telegrams. Its controls are not members: every operation fetches them by name
// through the accessor of the same name.

#include <cstdint>

#include "framework/CheckBox.h"
#include "framework/DragItem.h"
#include "framework/FolderItem.h"
#include "framework/Label.h"
#include "framework/MenuItem.h"
#include "framework/PushButton.h"
#include "framework/TCPSocket.h"
#include "framework/Text.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "link/cServerSocket.h"

class PLC_Window : public Window {
 public:
  // The window's listener control class, PLC_Window.mServerSocket (mServerSocket.h).
  class mServerSocket;

  // Defaulted; defined beside the class's registration, so that every program that
  // makes the window also registers its class.
  ~PLC_Window() override;

  // The class's operations, each virtual, in slot order.
  void Layout() override;
  void CreateControls() override;
  virtual void _CreateControls0();
  virtual Ref<Label> CopyrightLabel();
  virtual Ref<Label> LocalIPField();
  virtual Ref<Label> LocalAddressLabel();
  virtual Ref<Label> PortField();
  virtual Ref<Label> PortLabel();
  virtual Ref<TextArea> TelegramBox();
  virtual Ref<PushButton> ClearButton();
  virtual Ref<CheckBox> BeepBox();
  virtual Ref<cServerSocket> mServerSocket();
  virtual Ref<TextArea> DropFileArea();
  virtual Ref<PushButton> SendButton();
  virtual Ref<CheckBox> LifeBox();
  virtual bool TelegramBox_ConstructContextualMenu(Ref<TextArea> sender, Ref<MenuItem> base, int32_t x, int32_t y);
  virtual bool TelegramBox_ContextualMenuAction(Ref<TextArea> sender, Ref<MenuItem> hitItem);
  virtual bool TelegramBox_KeyDown(Ref<TextArea> sender, String key);
  virtual void ClearButton_Action(Ref<PushButton> sender);
  virtual void ClearButton_MouseExit(Ref<PushButton> sender);
  virtual void BeepBox_MouseExit(Ref<CheckBox> sender);
  virtual void BeepBox_Action(Ref<CheckBox> sender);
  virtual Ref<TCPSocket> mServerSocket_AddSocket(Ref<cServerSocket> sender);
  virtual void DropFileArea_Open(Ref<TextArea> sender);
  virtual void DropFileArea_DropObject(Ref<TextArea> sender, Ref<DragItem> obj, int32_t action);
  virtual bool DropFileArea_ConstructContextualMenu(Ref<TextArea> sender, Ref<MenuItem> base, int32_t x, int32_t y);
  virtual bool DropFileArea_ContextualMenuAction(Ref<TextArea> sender, Ref<MenuItem> hitItem);
  virtual bool DropFileArea_KeyDown(Ref<TextArea> sender, String key);
  virtual void DropFileArea_TextChange(Ref<TextArea> sender);
  virtual void SendButton_Action(Ref<PushButton> sender);
  virtual void SendButton_MouseExit(Ref<PushButton> sender);
  virtual void LifeBox_MouseExit(Ref<CheckBox> sender);
  virtual void LifeBox_Action(Ref<CheckBox> sender);
  void Event_Open() override;
  void Event_Close() override;
  void Event_Resized() override;
  void Event_Resizing() override;
  virtual void OpenTelegramFile(Ref<FolderItem> file);
  virtual void SendTelegram(String telegram);

 protected:
  // The number that the next ClientSocket of the listener receives.
  int32_t curSocket = 0;
};

// The main window: made, built and opened at the first call; the same one afterwards.
Ref<PLC_Window> PLC_Window();
