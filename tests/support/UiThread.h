// The thread on which the plug-in runs. A test acts from its own thread, as a person does, so it goes on while a modal
// dialog is open.
#pragma once

#include <functional>
#include <future>

namespace rig {

/// Gives this process a desktop of its own, so that test programs running side by side keep their focus.
void StartUiThread();
const wchar_t* DesktopName();

/// Has the UI thread run `work` from whichever message loop it is in.
std::future<void> Start(std::function<void()> work);

/// Waits for the work to end, and throws what it threw. Work that does not end ends the program.
void Finish(std::future<void> started);

template <class Work>
auto OnUi(Work work)
{
    if constexpr (std::is_void_v<decltype(work())>) {
        Finish(Start(work));
    } else {
        decltype(work()) result{};
        Finish(Start([&] { result = work(); }));
        return result;
    }
}

/// Returns when the UI thread has handled everything posted to it, and waits for more.
void Settle();

} // namespace rig
