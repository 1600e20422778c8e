/*
 * Opens a plug-in's configurator over a Site's storage and lets a test work with its pages as real
 * windows. The configurator and the pages are created, saved and released inside OnUi. Pages are
 * made when first asked for and kept until reopen or the destructor, and apply saves just those
 * that exist. All sessions share one host window and its count of page-modified messages, so
 * sessions that overlap would mix their counts.
 */
#include "tests/support/Session.h"

#include "platform/ui/CWnd.h"

namespace rig {
namespace {

/// One window serves all sessions.
class Host final : public CWnd {
public:
    Host()
    {
        SubclassWindow(CreateWindowExW(WS_EX_CONTROLPARENT, WC_DIALOG, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                       1100, 800, nullptr, nullptr, nullptr, nullptr));
        OnMessage(RegisterWindowMessageW(QZPlugin::PageModifiedMessageName),
                  [this](WPARAM, LPARAM) { return ++modified; });
    }

    // Raised by the window's message handler and read by the test's thread, hence atomic.
    std::atomic<int> modified = 0;
};

Host& TheHost()
{
    // Created inside OnUi because a window belongs to the thread that makes it. It is kept until
    // the process ends.
    static Host* const host = OnUi([] { return new Host; });
    return *host;
}

} // namespace

Session::Session(const Stored& content, int type, const console::PluginLibrary& plugin)
    : Site(content), plugin_(plugin), type_(content.isTask() ? QZPlugin::TaskConfigurator : type),
      host_(TheHost().GetSafeHwnd())
{
    reopen();
}

Session::~Session()
{
    // A test that has failed may leave dialogs open.
    while (Front().handle() != host_)
        Front().cancel();
    OnUi([this] {
        pages.clear();
        configurator.reset();
    });
}

Window Session::page(std::size_t index)
{
    if (!pages.contains(index)) {
        OnUi([&] { pages.emplace(index, configurator->CreatePage(host_, index)); });
        // Creating a page may itself send modified messages. They are discarded here so that the
        // test counts what comes later.
        modifications();
    }
    return OnUi([&] {
        for (const auto& [other, created] : pages)
            ShowWindow(created->GetWindowHandle(), other == index ? SW_SHOW : SW_HIDE);
        return pages[index]->GetWindowHandle();
    });
}

void Session::openAllPages()
{
    for (std::size_t index = 0; index < configurator->GetPagesCount(); ++index)
        page(index);
}

Stored Session::apply()
{
    OnUi([this] {
        for (const auto& created : pages)
            created.second->Save();
    });
    return stored();
}

void Session::reopen()
{
    OnUi([this] {
        pages.clear();
        configurator = plugin_.accessor().CreateConfigurator(type_, 0, Wide(taskId).c_str());
        configurator->SetInterfaces(&services);
    });
}

int Session::modifications()
{
    // Reads and resets in one step, so a message that arrives in between is not lost.
    return TheHost().modified.exchange(0);
}

Stored DefaultTask(const std::string& taskId)
{
    Session session(Stored(Json::object(), taskId));
    session.configurator->OnDefaultsUsed();
    // The page must be created after the defaults are requested and before apply, which would
    // otherwise have nothing to save.
    session.page();
    return session.apply();
}

} // namespace rig
