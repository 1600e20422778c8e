// A configurator of the loaded plug-in over a Site, with its pages under a window that stands in for the console's.
#pragma once

#include "tests/support/Site.h"
#include "tests/support/UiThread.h"
#include "tests/support/Window.h"

namespace rig {

/// In the order of a policy. A task or a package has only the first.
enum PageIndex : std::size_t {
    ProtectionPage,
    FilePage,
    WebPage,
    AttackPage,
    EncryptionPage,
    UpdatePage,
    CloudPage,
    InteractionPage,
    ProxyPage,
    ReportPage,
    PolicyPageCount,
    OnlyPage = 0,
};

inline constexpr const char* TaskIds[] = {"oas", "wm", "ods", "ids", "updater", "rollback"};

class Session : public Site {
public:
    /// `type` matters unless the content is a task's.
    explicit Session(const Stored& content = DefaultPolicy(), int type = QZPlugin::PolicyConfigurator,
                     const console::PluginLibrary& plugin = Plugin());
    ~Session();

    /// Creates the page if need be, and brings it to the front.
    Window page(std::size_t index = OnlyPage);
    void openAllPages();

    /// Saves every page that has been created, and returns what is then stored.
    Stored apply();

    /// Drops the pages and the configurator, and makes a new one over the same storage.
    void reopen();

    /// The page-modified messages since the last call, or since a page was created.
    int modifications();

    HWND host() const { return host_; }

    InterfaceRef<QZPlugin::IQZConfigurator> configurator;
    std::map<std::size_t, InterfaceRef<QZPlugin::IQZConfiguratorPage>> pages;

private:
    const console::PluginLibrary& plugin_;
    int type_;
    HWND host_;
};

/// A new task, as its page saves it.
Stored DefaultTask(const std::string& taskId);

} // namespace rig
