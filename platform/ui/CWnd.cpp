#include "platform/ui/CWnd.h"

#include "platform/sdk/Texts.h"
#include "platform/ui/FailureScope.h"
#include "platform/ui/Resources.h"

#include <stdexcept>
#include <unordered_map>

namespace {

std::unordered_map<HWND, CWnd*> attached;

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// The control that a message to its parent comes from; null for other messages.
HWND SenderOf(UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
        return reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
    default:
        return nullptr;
    }
}

template <class Handlers>
const typename Handlers::mapped_type* Find(const Handlers& handlers, const typename Handlers::key_type& key)
{
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : &found->second;
}

} // namespace

CWnd::~CWnd()
{
    UnsubclassWindow();
}

void CWnd::SubclassWindow(HWND window)
{
    if (!window)
        throw std::runtime_error("A control is missing from its dialog");
    attached[window] = this;
    window_ = window;
    originalProcedure_ = ReplaceProcedure(window, WindowProcedure);
    PreSubclassWindow();
}

void CWnd::UnsubclassWindow()
{
    if (!window_)
        return;
    ReplaceProcedure(window_, originalProcedure_);
    attached.erase(std::exchange(window_, nullptr));
}

void CWnd::CreateChild(const wchar_t* className, DWORD style, HWND parent, int id)
{
    SubclassWindow(CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetResourceModule(), nullptr));
}

void CWnd::OnMessage(UINT message, MessageHandler handler)
{
    messageHandlers_[message] = std::move(handler);
}

void CWnd::OnCommand(int id, UINT code, std::function<void()> handler)
{
    commandHandlers_[{id, code}] = std::move(handler);
}

void CWnd::OnClicked(const ControlIds& ids, const std::function<void()>& handler)
{
    for (const int id : ids)
        OnCommand(id, BN_CLICKED, handler);
}

void CWnd::OnNotify(int id, UINT code, std::function<void(NMHDR&)> handler)
{
    notifyHandlers_[{id, code}] = std::move(handler);
}

void CWnd::AfterMessage(UINT message, std::function<void()> handler)
{
    OnMessage(message, [this, handler = std::move(handler)](WPARAM, LPARAM) {
        const LRESULT result = Default();
        handler();
        return result;
    });
}

void CWnd::OnReflected(UINT message, ReflectedHandler handler)
{
    reflectedHandlers_[message] = std::move(handler);
}

LRESULT CWnd::Default()
{
    const Message message = current_;
    if (const auto result = route(message))
        return *result;
    return CallWindowProcW(originalProcedure_, window_, message.id, message.wParam, message.lParam);
}

void CWnd::OnFailure(const std::wstring& text)
{
    if (CWnd* parent = FromHandle(GetParent(window_)))
        parent->OnFailure(text);
    else
        AfxMessageBox(text, MB_ICONERROR);
}

void CWnd::HandleFailure() noexcept
{
    const std::exception_ptr failure = std::current_exception();
    if (!FailureScope::Hold(failure))
        OnFailure(QZSTD::ConsumeFailure(failure));
}

LRESULT CALLBACK CWnd::WindowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    CWnd* const self = FromHandle(window);
    if (!self)
        return DefWindowProcW(window, id, wParam, lParam);
    if (id == WM_NCDESTROY) {
        self->UnsubclassWindow();
        return CallWindowProcW(self->originalProcedure_, window, id, wParam, lParam);
    }

    const Message outer = std::exchange(self->current_, {id, wParam, lParam});
    LRESULT result = 0;
    try {
        const MessageHandler* handler = Find(self->messageHandlers_, id);
        result = handler ? (*handler)(wParam, lParam) : self->Default();
    } catch (...) {
        self->HandleFailure();
    }
    self->current_ = outer;
    return result;
}

CWnd* CWnd::FromHandle(HWND window)
{
    CWnd* const* found = window ? Find(attached, window) : nullptr;
    return found ? *found : nullptr;
}

std::optional<LRESULT> CWnd::route(const Message& message)
{
    const auto [id, wParam, lParam] = message;
    if (const CWnd* sender = FromHandle(SenderOf(id, lParam))) {
        if (const ReflectedHandler* handler = Find(sender->reflectedHandlers_, id)) {
            if (const auto result = (*handler)(wParam, lParam))
                return result;
        }
    }
    if (id == WM_COMMAND) {
        if (const auto* handler = Find(commandHandlers_, {LOWORD(wParam), HIWORD(wParam)})) {
            (*handler)();
            return 0;
        }
    } else if (id == WM_NOTIFY) {
        NMHDR& header = *reinterpret_cast<NMHDR*>(lParam);
        if (const auto* handler = Find(notifyHandlers_, {header.idFrom, header.code})) {
            (*handler)(header);
            return 0;
        }
    }
    return std::nullopt;
}
