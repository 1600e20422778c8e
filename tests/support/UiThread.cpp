/*
 * Runs a UI thread on a private desktop and hands it work from other threads. Work travels as a
 * pointer to a packaged task in a message posted to a hidden mailbox window, and its result or
 * exception comes back through a future. Because the message belongs to a window, a modal dialog's
 * own loop dispatches it too. The thread must be started before any work is posted.
 */
#include "tests/support/UiThread.h"

#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <thread>

namespace rig {
namespace {

constexpr UINT RunTask = WM_APP;
constexpr auto Patience = std::chrono::seconds(120);

HWND mailbox = nullptr;

LRESULT CALLBACK MailboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != RunTask)
        return DefWindowProcW(window, message, wParam, lParam);
    (*std::unique_ptr<std::packaged_task<void()>>(reinterpret_cast<std::packaged_task<void()>*>(lParam)))();
    return 0;
}

void RunMessageLoop()
{
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        // Dialog keys such as Tab work only if the root window sees the message first; mailbox and
        // thread messages skip that.
        if (!message.hwnd || message.hwnd == mailbox ||
            !IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace

const wchar_t* DesktopName()
{
    static const std::wstring name = L"tests" + std::to_wstring(GetCurrentProcessId());
    return name.c_str();
}

void StartUiThread()
{
    const HDESK desktop = CreateDesktopW(DesktopName(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    SetThreadDesktop(desktop);
    // Static, so that the detached thread can finish setting it after the waiting caller has gone
    // on.
    static std::promise<void> ready;
    std::thread([desktop] {
        SetThreadDesktop(desktop);
        CWinApp().InitInstance();
        mailbox = CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailboxProcedure));
        ready.set_value();
        RunMessageLoop();
    }).detach();
    Finish(ready.get_future());
}

std::future<void> Start(std::function<void()> work)
{
    auto task = std::make_unique<std::packaged_task<void()>>(std::move(work));
    // Taken before posting, since the UI thread may run and delete the task at once.
    auto done = task->get_future();
    PostMessageW(mailbox, RunTask, 0, reinterpret_cast<LPARAM>(task.release()));
    return done;
}

void Finish(std::future<void> started)
{
    if (started.wait_for(Patience) != std::future_status::ready) {
        std::puts("The UI thread does not answer");
        // TerminateProcess does not flush the C runtime's buffers.
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    started.get();
}

void Settle()
{
    const auto hasMessages = [] {
        MSG message;
        // A waiting timer message counts as idle; otherwise a repeating timer could keep the loop
        // below going.
        return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE) && message.message != WM_TIMER;
    };
    while (OnUi(hasMessages)) {
    }
}

} // namespace rig
