#include "platform/console/Unattended.h"

#include "platform/console/ConsoleError.h"
#include "platform/ui/CWnd.h"

namespace console {
namespace {

/// The pages' parent. It is never shown, and it closes any message box that opens over it.
class HiddenHost : public CWnd {
public:
    HiddenHost()
    {
        SubclassWindow(owner_.get());
        // A message box disables its owner, and then runs the message loop.
        AfterMessage(WM_ENABLE, [this] { PostMessageW(window_, DismissMessage, 0, 0); });
        AfterMessage(DismissMessage, [this] { dismiss(); });
    }

    ~HiddenHost() override { UnsubclassWindow(); }

    std::wstring lastMessage;

private:
    static constexpr UINT DismissMessage = WM_APP;

    void dismiss()
    {
        constexpr int messageBoxTextId = 0xFFFF;
        for (HWND dialog = nullptr; (dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr));) {
            if (GetWindow(dialog, GW_OWNER) == window_) {
                lastMessage = WindowView(dialog).Control(messageBoxTextId).GetText();
                PostMessageW(dialog, WM_CLOSE, 0, 0);
            }
        }
    }

    Handle<HWND, DestroyWindow> owner_{
        CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

} // namespace

void ApplyUnattended(Editor& editor)
{
    HiddenHost host;
    for (std::size_t index = 0; index < editor.pageCount(); ++index)
        editor.openPage(index, host.GetSafeHwnd());
    if (editor.findInvalidPage())
        throw ConsoleError(editor.document().file.wstring() + L": " + host.lastMessage);
    editor.save();
}

} // namespace console
