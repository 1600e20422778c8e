// A window object that hears its window's messages. Handlers are callables, registered in the constructor; one object
// may serve several windows, one after another.
#pragma once

#include "platform/ui/WindowView.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>

class CWnd : public WindowView {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// Lasts until the window or this object is destroyed.
    void SubclassWindow(HWND window);

    /// Creates a child window and subclasses it. The parent destroys it.
    void CreateChild(const wchar_t* className, DWORD style, HWND parent, int id);

protected:
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using ReflectedHandler = std::function<std::optional<LRESULT>(WPARAM, LPARAM)>;

    /// Each of these replaces an earlier handler of the same event, a base class's too.
    void OnMessage(UINT message, MessageHandler handler);
    void OnCommand(int id, UINT code, std::function<void()> handler);
    void OnClicked(const ControlIds& ids, const std::function<void()>& handler);
    void OnNotify(int id, UINT code, std::function<void(NMHDR&)> handler);

    /// Runs `handler` after the message's default handling.
    void AfterMessage(UINT message, std::function<void()> handler);

    /// Hears a command, notification, scroll, drawing or colour message that this control sends to its parent, before
    /// the parent does. A result ends the message there.
    void OnReflected(UINT message, ReflectedHandler handler);

    /// What the current message gets without a message handler.
    LRESULT Default();

    /// Called when the window has been attached.
    virtual void PreSubclassWindow() {}

    /// A handler has failed, and no call is waiting to throw the failure again. This passes it to the parent.
    virtual void OnFailure(const std::wstring& text);

    /// From here on no handler is called.
    void UnsubclassWindow();

    /// The failure being handled goes to the call that waits for it, or else to OnFailure.
    void HandleFailure() noexcept;

private:
    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static CWnd* FromHandle(HWND window);
    std::optional<LRESULT> route(const Message& message);

    WNDPROC originalProcedure_ = nullptr;
    Message current_{};
    std::map<UINT, MessageHandler> messageHandlers_;
    std::map<UINT, ReflectedHandler> reflectedHandlers_;
    std::map<std::pair<int, UINT>, std::function<void()>> commandHandlers_;
    std::map<std::pair<int, UINT>, std::function<void(NMHDR&)>> notifyHandlers_;
};
