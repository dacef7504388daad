#include "window/mServerSocket.h"

#include "framework/ClassRegistry.h"

namespace {
[[maybe_unused]] const bool registered = RegisterClass(
    ClassBuilder<class PLC_Window::mServerSocket>("PLC_Window.mServerSocket", "cServerSocket")
        .Property("Index", "Int32", Scope::Public)
        .Property("ownerWindow", "Window", Scope::Private)
        .Hidden("_SetWindow", "", {"Window"})
        .Method("Window", "Window")
        .Hidden("_Index", "Int32")
        .Hidden("_SetIndex", "", {"Int32"})
        .Method("Constructor"));
}  // namespace

void PLC_Window::mServerSocket::_SetWindow(Ref<::Window> window) { ownerWindow = std::move(window); }

Ref<Window> PLC_Window::mServerSocket::Window() { return ownerWindow; }

int32_t PLC_Window::mServerSocket::_Index() { return Index; }

void PLC_Window::mServerSocket::_SetIndex(int32_t index) { Index = index; }
