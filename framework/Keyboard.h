#pragma once
// The state of the keyboard's modifier keys.

namespace Keyboard {

// True while the Command key is held; on this platform that is the Control key.
bool CommandKey();

}  // namespace Keyboard
