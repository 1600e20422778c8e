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
        OnMessage(WM_ENTERIDLE, [this](WPARAM, LPARAM box) {
            dismiss(WindowView(reinterpret_cast<HWND>(box)));
            return 0;
        });
    }

    ~HiddenHost() override { UnsubclassWindow(); }

    std::wstring lastMessage;

private:
    void dismiss(const WindowView& box)
    {
        constexpr int messageBoxTextId = 0xFFFF;
        lastMessage = box.Control(messageBoxTextId).GetText();
        PostMessageW(box.GetSafeHwnd(), WM_CLOSE, 0, 0);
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
