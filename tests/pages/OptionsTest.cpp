// Every option and padlock, worked through its real control: it reports the change, stores exactly its own keys, and
// shows again after reopening.
#include "platform/ui/Controls.h"
#include "resources/dialogs/AttackBlocker.h"
#include "resources/dialogs/CloudService.h"
#include "resources/dialogs/DiskEncryption.h"
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/Protection.h"
#include "resources/dialogs/Proxy.h"
#include "resources/dialogs/Reports.h"
#include "resources/dialogs/ScanTask.h"
#include "resources/dialogs/Update.h"
#include "resources/dialogs/UserInteraction.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;

namespace {

constexpr int OnPage = -1;
constexpr int Click = 0;

using Values = std::vector<std::pair<std::string, Json>>;

/// Options are changed one after another, so one may enable the next.
struct Option {
    /// Of the sheet behind the page's Settings button.
    int tab;
    int id;
    /// A click, a key to press, or a text to type.
    std::variant<int, const char*> input;
    Values stored;
    bool inTask = true;
};

struct OptionGroup {
    const char* name;
    PageIndex page;
    /// Null for a page that no task has.
    const char* task;
    /// The start of the stored paths that begin with "/".
    std::string base;
    std::vector<Option> options;
    bool inPolicy = true;
};

void PrintTo(const OptionGroup& group, std::ostream* out)
{
    *out << group.name;
}

Values Archives(bool on)
{
    return {{"/ScanArchived", on}, {"/ScanOfficeArchives", on}, {"/ScanOrdinaryArchives", on}};
}

// clang-format off
const OptionGroup Groups[] = {
    {"Protection", ProtectionPage, nullptr, "Product/settings", {
        {OnPage, IDC_PROTECTION_ENABLE, Click, {{"Protection/enabled", false}}},
        {OnPage, IDC_RUN_AT_STARTUP, VK_SPACE, {{"/RunAtSystemStartup", false}}},
        {OnPage, IDC_BATTERY, Click, {{"/BatterySafe", false}}},
        {OnPage, IDC_DETECT_DIALERS, Click, {{Scanner + "/detectTypeExcludeFilter", {5, 6}}}},
        {OnPage, IDC_DETECT_ADWARE, Click, {{Scanner + "/detectTypeExcludeFilter", {4, 5, 6}}}},
        {OnPage, IDC_DETECT_RISKWARE, Click, {{Scanner + "/detectTypeExcludeFilter", {4, 5}}}},
    }},
    {"FileProtection", FilePage, "oas", "oas/settings", {
        {OnPage, IDC_TRY_DELETE, Click, {{"/TryDelete", false}}},
        {OnPage, IDC_ASK, Click, {{"/ScanAction", 1}, {"/TryDisinfect", false}}},
        {OnPage, IDC_TREAT, Click, {{"/ScanAction", 4}, {"/TryDisinfect", true}}},
        {0, IDC_ALL_FILES, Click, {{"/ScanFilter", 1}, {"oas/level", 1}}},
        {0, IDC_BY_EXTENSION, Click, {{"/ScanFilter", 2}}},
        {0, IDC_BY_CONTENT, Click, {{"/ScanFilter", 0}}},
        {0, IDC_USE_TALVO, Click, {{"/UseTalvo", false}}},
        {0, IDC_ONLY_NEW, Click, {{"/ScanUnchangedObjects", true}}},
        {0, IDC_SCAN_ARCHIVES, Click, Archives(true)},
        {0, IDC_SCAN_INSTALLERS, Click, {{"/ScanSFXArchived", true}}},
        {0, IDC_SCAN_OLE, Click, {{"/ScanOLE", false}}},
        {0, IDC_POSTPONE, Click, {{"/UseCompoundPostponeSize", true}}},
        {0, IDC_POSTPONE_SIZE, "2147483647", {{"/CompoundPostponeSize", INT_MAX}}},
        {0, IDC_UNPACK_SIZE, "70000", {{"/SizeLimit", 70000}}},
        {0, IDC_UNPACK_LIMIT, Click, {{"/UseSizeLimit", false}}},
        {OnPage, IDC_FILE_AV_ENABLE, Click, {{"oas/enabled", false}}},
    }},
    {"FileProtectionAdvanced", FilePage, "oas", "oas/settings", {
        {2, IDC_MODE_ACCESS, Click, {{"/WorkingMode", 0}, {"oas/level", 1}}},
        {2, IDC_MODE_OPEN, Click, {{"/WorkingMode", 3}}},
        {2, IDC_MODE_EXECUTE, Click, {{"/WorkingMode", 2}}},
        {2, IDC_MODE_SMART, Click, {{"/WorkingMode", 4}}},
        {2, IDC_USE_SCHEDULE, Click, {{"oas/smode/EnablePeriod", 1}}},
        {2, IDC_ANALYZER_SLIDER, VK_UP, {{"/EmulValue", 3}}},
        {2, IDC_ANALYZER_SLIDER, VK_UP, {{"/EmulValue", 10}}},
        {2, IDC_ANALYZER_ENABLE, Click, {{"/EmulEnable", false}}},
    }},
    {"Scan", OnlyPage, "ods", "ods/settings", {
        {OnPage, IDC_TREAT, Click, {{"/TryDisinfect", false}}},
        {OnPage, IDC_TRY_DELETE, Click, {{"/TryDelete", false}}},
        {OnPage, IDC_ASK_AT_END, Click, {{"/ScanAction", 3}}},
        {OnPage, IDC_ASK_AT_ONCE, Click, {{"/ScanAction", 1}}},
        {OnPage, IDC_DO_NOT_ASK, Click, {{"/ScanAction", 4}}},
        {0, IDC_BY_EXTENSION, Click, {{"/ScanFilter", 2}, {"ods/level", 1}}},
        {0, IDC_ONLY_NEW, Click, {{"/ScanUnchangedObjects", false}}},
        {0, IDC_TIME_LIMIT, Click, {{"/UseTimeLimit", true}}},
        {0, IDC_SECONDS, "1200", {{"/TimeLimit", 1200}}},
        {0, IDC_SIZE_LIMIT, Click, {{"/UseSizeLimit", true}}},
        {0, IDC_MEGABYTES, "5", {{"/SizeLimit", 5}}},
        {0, IDC_SCAN_ARCHIVES, Click, Archives(false)},
        {0, IDC_WHICH_ARCHIVES, VK_UP, {{"/ForUnchangedObjects/ScanArchived", false}}},
        {0, IDC_SCAN_OLE, Click, {{"/ScanOLE", false}}},
        {0, IDC_WHICH_OLE, VK_UP, {{"/ForUnchangedObjects/ScanOLE", false}}},
        {0, IDC_SCAN_MAIL, Click, {{"/ScanMailBases", true}, {"/ScanPlainMail", true}}},
        {0, IDC_ASK_PASSWORD, Click, {{"/AskPassword", true}}},
        {1, IDC_USE_TALVO, Click, {{"/UseTalvo", false}}},
        {1, IDC_REGISTER_THREATS, Click, {{"/RegisterThreats", false}}},
        {1, IDC_ANALYZER_SLIDER, VK_UP, {{"/EmulValue", 5}}},
        {1, IDC_ANALYZER_ENABLE, Click, {{"/EmulEnable", false}}},
    }, false},
    {"WebProtection", WebPage, "wm", "httpscan/settings", {
        {OnPage, IDC_ASK, Click, {{"/ScanAction", 5}}},
        {OnPage, IDC_BLOCK, Click, {{"/ScanAction", 2}}},
        {OnPage, IDC_HTTPS, Click, {{Ssl + "/decodeMode", 0}}, false},
        {1, IDC_USE_TRUSTED_URLS, Click, {{Trusted + "/enableUserTrustedUrls", true}}, false},
        {0, IDC_USE_WMUF, Click, {{"/HTTPSettings/UseWMUF", false}, {"httpscan/level", 1}}},
        {0, IDC_PHISHING_HEURISTIC, Click, {{"/HTTPSettings/AntiPhishingSettings/UseHeuristic", false}}},
        {0, IDC_USE_ANTIPHISHING, Click, {{"/HTTPSettings/UseAntiphishing", false}}},
        {OnPage, IDC_WEB_ENABLE, Click, {{"wm/enabled", false}}},
    }},
    {"AttackBlocker", AttackPage, "ids", "ids/settings", {
        {OnPage, IDC_BAN_MINUTES, "1200", {{"/BanTimeout", 1200}}},
        {OnPage, IDC_BAN_MINUTES, VK_UP, {{"/BanTimeout", 1201}}},
        {OnPage, IDC_BAN, Click, {{"/EnableBan", false}}},
        {OnPage, IDC_IDS_ENABLE, Click, {{"ids/enabled", false}}},
    }},
    {"Update", UpdatePage, "updater", "Updater/settings", {
        {OnPage, IDC_UPDATE_MODULES, Click, {{"/updateSettings/updatePatches", false}}},
        {OnPage, IDC_COPY_UPDATES, Click, {{"/retranslationSettings/isEnabled", true}}},
        {OnPage, IDC_COPY_FOLDER, "$tmp$", {{"/retranslationSettings/retranslationPath", "$tmp$"}}},
    }},
    {"CloudService", CloudPage, nullptr, "Product/settings", {
        {OnPage, IDC_QFX_PROXY_FALLBACK, Click, {{"/UseQfxProxy", 1}}},
        {OnPage, IDC_QFX_PROXY, Click, {{"/UseQfxProxy", 0}}},
    }},
    {"UserInteraction", InteractionPage, nullptr, "Product/settings", {
        {OnPage, IDC_NOTIFY, Click, {{"/EnableNotifications", false}}},
        {OnPage, IDC_SHOW_ICON, Click, {{"/AppearenceDockTrayNone", 0}}},
        {OnPage, IDC_ALLOW_EXIT, Click, {{"/AllowExit", true}}},
        {OnPage, IDC_RESTRICT_UPDATES, Click, {{"/EnableUpdateInteraction", true}}},
        {OnPage, IDC_LANGUAGE, VK_END, {{"/ConnLocalization", "ru"}}},
        {OnPage, IDC_LANGUAGE, VK_UP, {{"/ConnLocalization", "pt-PT"}}},
    }},
    {"Proxy", ProxyPage, nullptr, Proxy, {
        {OnPage, IDC_PROXY_CUSTOM, Click, {{"/UseIEProxySettings", false}}},
        {OnPage, IDC_PROXY_HOST, "próxy.example", {{"/ProxyHost", "próxy.example"}}},
        {OnPage, IDC_PROXY_PORT, "65535", {{"/ProxyPort", 65535}}},
        {OnPage, IDC_PROXY_BYPASS, Click, {{"/BypassProxyServerForLocalAddresses", false}}},
        {OnPage, IDC_PROXY_AUTH, Click, {{"/ProxyAuth", true}}},
        {OnPage, IDC_PROXY_LOGIN, " me ", {{"/ProxyLogin", " me "}}},
        {OnPage, IDC_PROXY_PASSWORD, "$ok$", {{"/ProxyPassword", "$ok$"}}},
        {OnPage, IDC_PROXY_NONE, Click, {{"/UseProxy", false}}},
        {OnPage, IDC_PROXY_NONE, VK_DOWN, {{"/UseProxy", true}, {"/UseIEProxySettings", true}}},
    }},
    {"Reports", ReportPage, nullptr, "Product/settings", {
        {OnPage, IDC_FULL_REPORT, Click, {{"/FullReport", true}}},
        {OnPage, IDC_RECENT_REPORTS, Click, {{"/KeepRecentReports", true}}},
        {OnPage, IDC_REPORT_DAYS, "5000", {{"/ReportSpanPeriod", 5000}}},
        {OnPage, IDC_REPORT_SPAN, Click, {{"/ReportSpan", false}}},
        {OnPage, IDC_STORAGE_DAYS, VK_UP, {{"/QBSpanPeriod", 31}}},
        {OnPage, IDC_STORAGE_DAYS, "0", {{"/QBSpanPeriod", 0}}},
        {OnPage, IDC_STORAGE_SPAN, Click, {{"/QBSpan", false}}},
    }},
};
// clang-format on

Window ControlOf(const Option& option, Window page)
{
    return (option.tab == OnPage ? page : page[IDC_SETTINGS].open().tab(option.tab))[option.id];
}

std::string StateOf(const Option& option, Window control)
{
    const int position = option.id == IDC_ANALYZER_SLIDER ? CSliderCtrl(control.handle()).GetPos() : control.checked();
    return control.text() + ' ' + std::to_string(position);
}

void ChangeEach(const OptionGroup& group, Stored expected, int type)
{
    Session session(expected, type);
    const std::size_t index = expected.isTask() ? OnlyPage : group.page;
    for (const Option& option : group.options) {
        if (expected.isTask() && !option.inTask)
            continue;
        SCOPED_TRACE("type " + std::to_string(type) + ", " + option.stored.front().first);
        const Window control = ControlOf(option, session.page(index));
        session.modifications();
        if (const auto* text = std::get_if<const char*>(&option.input))
            control.type(*text);
        else if (const int key = std::get<int>(option.input); key != Click)
            control.press(key);
        else
            control.click();
        const std::string state = StateOf(option, control);
        if (option.tab != OnPage)
            control.ok();
        EXPECT_GT(session.modifications(), 0);

        for (const auto& [path, value] : option.stored)
            expected.set(path.starts_with('/') ? group.base + path : path, value);
        ASSERT_EQ(Difference(expected, session.apply()), "");

        session.reopen();
        const Window again = ControlOf(option, session.page(index));
        EXPECT_EQ(StateOf(option, again), state);
        if (option.tab != OnPage)
            again.cancel();
    }
}

class Options : public testing::TestWithParam<OptionGroup> {};

TEST_P(Options, AreStoredAndShownAgain)
{
    const OptionGroup& group = GetParam();
    if (group.inPolicy) {
        ChangeEach(group, DefaultPolicy(), QZPlugin::PolicyConfigurator);
        ChangeEach(group, DefaultProfile(), QZPlugin::ProfileConfigurator);
    }
    if (group.task)
        ChangeEach(group, DefaultTask(group.task), QZPlugin::TaskConfigurator);
}

INSTANTIATE_TEST_SUITE_P(Page, Options, testing::ValuesIn(Groups), testing::PrintToStringParamName());

struct Padlock {
    PageIndex page;
    int id;
    std::string base;
    std::vector<std::string> keys;
};

// clang-format off
const Padlock Padlocks[] = {
    {ProtectionPage, IDC_PROTECTION_LOCK, "", {"Protection/enabled", "Product/settings/RunAtSystemStartup"}},
    {ProtectionPage, IDC_ZONE_LOCK, Scanner, {"/exclusionSettings", "/exclusionSettings/fileRules"}},
    {ProtectionPage, IDC_DETECT_LOCK, Scanner, {"/detectTypeExcludeFilter"}},
    {ProtectionPage, IDC_BATTERY_LOCK, "Product/settings/", {"BatterySafe"}},
    {FilePage, IDC_FILE_AV_LOCK, "oas/", {"enabled"}},
    {FilePage, IDC_ACTION_LOCK, "oas/settings/", {"ScanAction", "TryDisinfect", "TryDelete"}},
    {FilePage, IDC_LEVEL_LOCK, "oas/", {
        "level", "smode", "smode/EnablePeriod", "smode/From", "smode/To", "smode/EnableAppList", "smode/AppList",
        "settings/ScanFilter", "settings/UseTalvo", "settings/ScanUnchangedObjects", "settings/ScanArchived",
        "settings/ScanOfficeArchives", "settings/ScanOrdinaryArchives", "settings/ScanSFXArchived", "settings/ScanOLE",
        "settings/UseCompoundPostponeSize", "settings/CompoundPostponeSize", "settings/UseSizeLimit", "settings/SizeLimit",
        "settings/ScanObjects", "settings/WorkingMode", "settings/EmulEnable", "settings/EmulValue"}},
    {WebPage, IDC_WEB_LOCK, "wm/", {"enabled"}},
    {WebPage, IDC_ACTION_LOCK, "httpscan/settings/", {"ScanAction"}},
    {WebPage, IDC_LEVEL_LOCK, "", {"httpscan/settings/HTTPSettings", Trusted + "/enableUserTrustedUrls", Urls}},
    {WebPage, IDC_HTTPS_LOCK, "", {Ssl, Ssl + "/decodeMode", Ssl.substr(0, Ssl.rfind('/'))}},
    {AttackPage, IDC_IDS_LOCK, "ids/", {"enabled"}},
    {AttackPage, IDC_BAN_LOCK, "ids/settings/", {"EnableBan", "BanTimeout", "ExcludeIPs"}},
    {EncryptionPage, IDC_VAULT_ENFORCE, "DiskEncryption/settings/", {"enabled"}},
    {UpdatePage, IDC_UPDATE_LOCK, "Updater/settings/", {
        "updateSources", "updateSettings", "updateSettings/isEnabled", "updateSettings/updatePatches",
        "retranslationSettings", "retranslationSettings/isEnabled", "retranslationSettings/retranslationPath"}},
    {CloudPage, IDC_QFX_LOCK, "Product/settings/", {"UseQFX", "QFX_AllowForFiles", "QFX_AllowForURLs"}},
    {CloudPage, IDC_QFX_PROXY_LOCK, "Product/settings/", {"UseQfxProxy"}},
    {InteractionPage, IDC_NOTIFY_LOCK, "Product/settings/", {"EnableNotifications", "NSettings"}},
    {InteractionPage, IDC_ICON_LOCK, "Product/settings/", {"AppearenceDockTrayNone"}},
    {InteractionPage, IDC_EXIT_LOCK, "Product/settings/", {"AllowExit"}},
    {InteractionPage, IDC_LANGUAGE_LOCK, "Product/settings/", {"ConnLocalization"}},
    {InteractionPage, IDC_RESTRICT_LOCK, "Product/settings/", {"EnableUpdateInteraction"}},
    {ProxyPage, IDC_PROXY_LOCK, Proxy, {
        "", "/UseProxy", "/UseIEProxySettings", "/ProxyHost", "/ProxyPort", "/BypassProxyServerForLocalAddresses",
        "/ProxyAuth", "/ProxyLogin", "/ProxyPassword"}},
    {ReportPage, IDC_REPORT_LOCK, "Product/settings/", {"FullReport", "KeepRecentReports", "ReportSpan", "ReportSpanPeriod"}},
    {ReportPage, IDC_STORAGE_LOCK, "Product/settings/", {"QBSpan", "QBSpanPeriod"}},
};
// clang-format on

TEST(Padlocks, LockExactlyTheirKeysAndUnlockThemAfterReopening)
{
    const std::pair<Stored, int> places[] = {{DefaultPolicy(), QZPlugin::PolicyConfigurator},
                                             {DefaultProfile(), QZPlugin::ProfileConfigurator}};
    for (const auto& [content, type] : places) {
        for (const Padlock& padlock : Padlocks) {
            SCOPED_TRACE(padlock.base + padlock.keys.front() + " in type " + std::to_string(type));
            Stored open = content;
            Stored locked = content;
            for (const std::string& key : padlock.keys) {
                open.lock(padlock.base + key, false);
                locked.lock(padlock.base + key);
            }

            Session session(open, type);
            for (const Stored& expected : {locked, open}) {
                session.page(padlock.page)[padlock.id].click();
                EXPECT_EQ(session.modifications(), 1);
                EXPECT_EQ(Difference(expected, session.apply()), "");
                session.reopen();
            }
        }
    }
}

TEST(Padlocks, ShowLockedWhenTheirStoredKeysSaySo)
{
    // The ban padlock shows any of its keys locked; the others only all of them.
    const std::pair<PageIndex, std::vector<std::string>> cases[] = {
        {AttackPage, {"ids/settings/ExcludeIPs"}},
        {WebPage, {"httpscan/settings/HTTPSettings", Urls}},
        {UpdatePage,
         {"Updater/settings/updateSettings/updatePatches", "Updater/settings/retranslationSettings/isEnabled"}},
    };
    for (const auto& [page, keys] : cases) {
        SCOPED_TRACE(keys.front());
        Stored stored = DefaultProfile();
        for (const std::string& key : keys)
            stored.lock(key);
        Session session(stored, QZPlugin::ProfileConfigurator);
        session.page(page);
        Stored expected = DefaultProfile();
        if (page == AttackPage) {
            for (const char* key : {"EnableBan", "BanTimeout", "ExcludeIPs"})
                expected.lock(std::string("ids/settings/") + key);
        }
        EXPECT_EQ(Difference(expected, session.apply()), "");
    }
}

BOOL CALLBACK ExpectNoPadlock(HWND control, LPARAM)
{
    EXPECT_FALSE(IsWindowVisible(control) && Window(control).text() == "LOCK") << GetDlgCtrlID(control);
    return TRUE;
}

TEST(Padlocks, AreHiddenInATask)
{
    for (const char* id : TaskIds) {
        Session session(DefaultTask(id));
        EnumChildWindows(session.page().handle(), ExpectNoPadlock, 0);
    }
}

/// Controls that are enabled exactly while a check box or radio button is checked, after a click on `clicked` (or on
/// the button itself), in a policy or in the task named.
struct Dependency {
    PageIndex page;
    int tab;
    int id;
    ControlIds dependents;
    int clicked = 0;
    const char* task = nullptr;
};

TEST(Options, EnableTheControlsThatDependOnThem)
{
    const Dependency dependencies[] = {
        {FilePage, OnPage, IDC_FILE_AV_ENABLE, {IDC_LEVEL_SLIDER, IDC_SETTINGS, IDC_ASK, IDC_TREAT}},
        {FilePage, OnPage, IDC_TREAT, {IDC_TRY_DELETE}, IDC_ASK},
        {OnlyPage, OnPage, IDC_DO_NOT_ASK, {IDC_TREAT, IDC_TRY_DELETE}, IDC_ASK_AT_END, "ods"},
        {FilePage, 0, IDC_SCAN_ARCHIVES, {IDC_POSTPONE, IDC_UNPACK_LIMIT, IDC_UNPACK_SIZE, IDC_UNPACK_SPIN}},
        {FilePage, 2, IDC_USE_SCHEDULE, {IDC_SCHEDULE}},
        {FilePage, 2, IDC_ANALYZER_ENABLE, {IDC_ANALYZER_SLIDER}},
        {WebPage, OnPage, IDC_WEB_ENABLE, {IDC_LEVEL_SLIDER, IDC_SETTINGS, IDC_ASK, IDC_BLOCK}},
        {WebPage, 0, IDC_USE_ANTIPHISHING, {IDC_PHISHING_HEURISTIC}},
        {WebPage, 1, IDC_USE_TRUSTED_URLS, {IDC_URL_LIST, IDC_ADD}},
        {AttackPage, OnPage, IDC_IDS_ENABLE, {IDC_BAN, IDC_BAN_MINUTES, IDC_EXCLUSIONS}},
        {AttackPage, OnPage, IDC_BAN, {IDC_BAN_MINUTES, IDC_BAN_MINUTES_SPIN}},
        {EncryptionPage, OnPage, IDC_VAULT_ENFORCE, {IDC_VAULT_ON, IDC_VAULT_OFF}},
        {UpdatePage, OnPage, IDC_COPY_UPDATES, {IDC_COPY_FOLDER}},
        {CloudPage, OnPage, IDC_QFX_PROXY, {IDC_QFX_PROXY_FALLBACK}},
        {InteractionPage, OnPage, IDC_NOTIFY, {IDC_NOTIFY_DETAILS}},
        {ProxyPage, OnPage, IDC_PROXY_CUSTOM, {IDC_PROXY_HOST, IDC_PROXY_PORT, IDC_PROXY_BYPASS, IDC_PROXY_AUTH}},
        {ReportPage, OnPage, IDC_REPORT_SPAN, {IDC_REPORT_DAYS, IDC_REPORT_DAYS_SPIN}},
        {ReportPage, OnPage, IDC_STORAGE_SPAN, {IDC_STORAGE_DAYS, IDC_STORAGE_DAYS_SPIN}},
    };
    for (const Dependency& dependency : dependencies) {
        Session session(dependency.task ? DefaultTask(dependency.task) : DefaultPolicy());
        const auto open = [&] {
            const Window page = session.page(dependency.page);
            return dependency.tab == OnPage ? page : page[IDC_SETTINGS].open().tab(dependency.tab);
        };
        const auto check = [&](Window window) {
            for (const int id : dependency.dependents)
                EXPECT_EQ(window[id].enabled(), window[dependency.id].checked()) << dependency.id << " and " << id;
        };
        const Window window = open();
        check(window);
        window[dependency.clicked ? dependency.clicked : dependency.id].click();
        check(window);
        if (dependency.tab != OnPage)
            window.ok();
        session.apply();
        session.reopen();
        check(open());
    }
}

} // namespace
