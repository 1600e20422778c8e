// New policies, profiles and tasks: from the defaults, and from a template.
#include "platform/console/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

using namespace rig;
using testing::Contains;

namespace {

Stored Migrated(const Stored& source)
{
    Site site;
    site.offerTemplate(source);
    site.fillPolicy();
    return site.stored();
}

/// Through the provider of profiles, which fills nothing from the defaults unless the kind is a profile's.
Stored FilledProfile(int kind, const std::optional<Stored>& source)
{
    Site site;
    if (source)
        site.offerTemplate(*source);
    const auto provider = Plugin().query<QZPlugin::IDefaultsProvider2>();
    provider->SetInterfaces(&site.services);
    provider->FillPolicyDefaults(kind);
    return site.stored();
}

/// A value of a kind that the console's values do not have.
class OddValue final : public QZSTD::QZBaseImpl<QZPAR::Value> {
public:
    explicit OddValue(int kind) : kind_(kind) {}

    Types GetType() const override { return Types(kind_); }
    void Clone(Value** copy) const override { *copy = new OddValue(kind_); }

private:
    int kind_;
};

/// Makes it the value of an entry of a template: "Protection/enabled" is the entry "enabled" of the section
/// "Protection".
void PutOddValue(WatchedStorage& source, const std::string& path, int kind)
{
    std::vector<std::wstring> names;
    for (const auto& name : std::views::split(path, '/'))
        names.push_back(Wide(std::string(name.begin(), name.end())));
    InterfaceRef<QZPAR::Params> section;
    source.Read(L"DADARA10", L"10.1.0.0", names.front().c_str(), section.put());
    QZPAR::Params* entry = section.get();
    for (std::size_t i = 1; i < names.size(); ++i) {
        QZPAR::Params* const entries = QZPAR::GetValue<QZPAR::ParamsValue>(*entry, L"QZPRSS_Val")->GetValue();
        entry = QZPAR::GetValue<QZPAR::ParamsValue>(*entries, names[i].c_str())->GetValue();
    }
    entry->SetValue(L"QZPRSS_Val", InterfaceRef<QZPAR::Value>(new OddValue(kind)).get());
    source.Write(L"DADARA10", L"10.1.0.0", names.front().c_str(), section.get());
}

/// A template's storage whose error has a message with half of a surrogate pair.
struct GarblingStorage final : console::MemoryStorage {
    GarblingStorage() : MemoryStorage(L"DADARA10") {}

    void GetVersions(const wchar_t*, const wchar_t*, QZSTD::QVWSTRARR&) override
    {
        QZERR_throwError(L"test", QZERR::Unavailable, __FILE__, __LINE__, L"half \xD800 of a pair");
    }
};

std::string LeftOutMarkup(const std::string& name)
{
    return "The template's setting \"" + name + "\" is left out: the plug-in keeps that name for itself";
}

void FillTaskDefaults(Site& site)
{
    const auto provider = Plugin().query<QZPlugin::IDefaultsProvider>();
    provider->SetInterfaces(&site.services);
    provider->FillTaskDefaults(L"ids", nullptr);
}

TEST(Defaults, OfAPolicyAndAProfileAreWhatThePagesSave)
{
    const Stored policy = DefaultPolicy();
    const Stored profile = DefaultProfile();
    ASSERT_EQ(policy.paths(), profile.paths());
    for (const std::string& path : policy.paths())
        EXPECT_EQ(policy.get(path), profile.get(path)) << path;
    EXPECT_TRUE(policy.locked("oas/enabled") && !profile.locked("oas/enabled"));
    EXPECT_TRUE(policy.locked(".NETWORKLISTS") && policy.locked(".NETWORKLISTS/Q_LIST_FLAG"));

    for (const auto& [content, type] :
         {std::pair(policy, QZPlugin::PolicyConfigurator), {profile, QZPlugin::ProfileConfigurator}}) {
        Session session(content, type);
        session.openAllPages();
        EXPECT_EQ(Difference(content, session.apply()), "");
    }
}

TEST(Defaults, OfAPolicyGiveWayToATemplateThatCanBeRead)
{
    Stored source = DefaultPolicy().set("ids/settings/BanTimeout", 7).lock("oas/enabled", false);
    source.lock("Product/settings/BatterySafe").set("Product/settings/BatterySafe", false);
    const struct {
        const char* what;
        std::optional<Stored> offered;
        Stored filled;
    } cases[] = {
        {"a template", source, source},
        {"an empty template", Stored(), DefaultPolicy()},
        {"no template", std::nullopt, Stored()},
    };
    for (const auto& [what, offered, filled] : cases) {
        SCOPED_TRACE(what);
        ClearTraces();
        EXPECT_EQ(Difference(filled, FilledProfile(QZPlugin::PolicySettings, offered)), "");
        EXPECT_EQ(Traces(3).empty(), offered != Stored());
    }
}

TEST(Defaults, OfAProfileAreLockedOnlyWhereTheyOrTheTemplateLockThem)
{
    // Nothing inside a list has a padlock.
    const auto entryPaths = [](const Stored& stored) {
        std::vector<std::string> paths = stored.paths();
        std::erase_if(paths, [](const std::string& path) { return path.find("/0") != path.npos; });
        return paths;
    };
    Stored open = DefaultPolicy().set("ids/settings/BanTimeout", 7);
    for (const std::string& path : entryPaths(open))
        open.lock(path, false);
    const Stored locking = Stored(open).lock("oas/enabled").lock("Product/settings/BatterySafe");
    const auto lockedPaths = [&](const Stored& stored) {
        std::set<std::string> paths;
        std::ranges::copy_if(entryPaths(stored), std::inserter(paths, paths.end()),
                             [&](const std::string& path) { return stored.locked(path); });
        return paths;
    };
    const std::set<std::string> ownLocks = lockedPaths(DefaultProfile());
    ASSERT_FALSE(ownLocks.contains(Ssl + "/decodeMode"));

    const struct {
        const char* what;
        Stored offered;
        std::set<std::string> lockedByTemplate;
        bool copiedTheAttackBlocker;
    } cases[] = {
        {"a whole template", open, {}, true},
        {"a template that locks", locking, {"oas/enabled", "Product/settings/BatterySafe"}, true},
        {"a template that stops at the web task", Stored(open).set("wm", nullptr), {}, true},
        {"a template that stops at Product", Stored(locking).set("Product", nullptr), {"oas/enabled"}, true},
        {"a template without tasks", Stored(locking).set("QZPRSS_TASKS_POLICY", nullptr), {}, false},
        {"an empty template", Stored(), {}, false},
    };
    for (const auto& [what, offered, lockedByTemplate, copiedTheAttackBlocker] : cases) {
        SCOPED_TRACE(what);
        ClearTraces();
        const Stored filled = FilledProfile(QZPlugin::ProfileSettings, offered);
        std::set<std::string> allowed = ownLocks;
        allowed.insert(lockedByTemplate.begin(), lockedByTemplate.end());
        for (const std::string& path : lockedPaths(filled))
            EXPECT_THAT(allowed, Contains(path));
        for (const std::string& path : lockedByTemplate)
            EXPECT_TRUE(filled.locked(path)) << path;
        EXPECT_EQ(filled.get("ids/settings/BanTimeout"), copiedTheAttackBlocker ? 7 : 60);
        EXPECT_EQ(Traces(3).empty(), offered == open || offered == locking);
    }
}

TEST(Defaults, OfATaskAreWhatItsPageSaves)
{
    for (const char* id : TaskIds) {
        Session session(Stored(Json::object(), id));
        session.configurator->OnDefaultsUsed();
        session.page();
        Stored defaults = session.stored();
        EXPECT_EQ(defaults.get(std::string(id) + "/type"), id == std::string("updater") ? "QZUPD_TA_UPDATE_TASK" : id);
        const Stored saved = session.apply();
        if (id == std::string("ods")) { // the page adds the default scope
            EXPECT_EQ(defaults.get("ods/settings/ScanObjects"), Json::array());
            defaults.set("ods/settings/ScanObjects", saved.get("ods/settings/ScanObjects"));
        }
        EXPECT_EQ(Difference(defaults, saved), "") << id;
    }
}

TEST(Defaults, NeverOverwriteTheSettingsOfAnotherConfigurator)
{
    const Stored policy = DefaultPolicy().set("ids/settings/BanTimeout", 7);
    const Stored task = DefaultTask("ids").set("ids/settings/BanTimeout", 7);
    const Stored scan = DefaultTask("ods").set("ods/settings/ScanObjects", Json::array({Folder("/kept")}));
    for (const Stored& content : {policy, task, scan}) {
        const std::function<void(Session&)> fillOther[] = {
            [](Session& other) { other.fillPolicy(); },
            [](Session& other) { other.offerTemplate(DefaultPolicy()), other.fillProfile(); },
            [](Session& other) { other.configurator->OnDefaultsUsed(); },
            FillTaskDefaults,
        };
        for (const auto& fill : fillOther) {
            Session waiting(content), other;
            fill(other);
            waiting.page();
            EXPECT_EQ(Difference(content, waiting.apply()), "");
        }
    }
}

TEST(Defaults, ReachTheConfiguratorThatTheyWereAskedFor)
{
    Session first(Stored(Json::object(), "ids"));
    FillTaskDefaults(first);
    Session second(Stored(Json::object(), "ids"));
    second.configurator->OnDefaultsUsed();
    for (Session* task : {&first, &second}) {
        task->page();
        EXPECT_EQ(task->stored().get("ids/settings/BanTimeout"), 60);
    }

    Session policy{Stored()};
    policy.configurator->OnDefaultsUsed();
    policy.configurator->SetInterfaces(&policy.services); // withdraws the request
    EXPECT_NE(FailureOf([&] { policy.page(); }), "");
    policy.configurator->OnDefaultsUsed();
    policy.page();
    EXPECT_EQ(Difference(DefaultPolicy(), policy.stored()), "");
}

TEST(Migration, CopiesEveryValueAndPadlockThatItCovers)
{
    Stored source = DefaultPolicy();
    for (const std::string& path : source.paths()) {
        const bool covered = !path.starts_with("DiskEncryption") && path.find("TcpInterceptor") == path.npos;
        const Json value = source.get(path);
        if (!covered || path == "Product" || path == "Protection")
            continue;
        if (value.is_primitive())
            source.set(path, value.is_boolean()  ? Json(!value)
                             : value.is_number() ? Json(int(value) + 1)
                                                 : Json("other"));
        if (path.find("/0") == path.npos)
            source.lock(path, !source.locked(path));
    }
    Json rule = Rule("/tmp");
    rule["task_list"] = {"ods"};
    rule["a.b"] = "stored names are keys";
    rule[""] = 2;
    source.set(Rules, Json::array({rule})).set(Addresses, Json::array({Address(-1, 8)})).set(Ssl + "/decodeMode", 1);
    EXPECT_EQ(Difference(source, Migrated(source)), "");
}

TEST(Migration, LeavesOutWhatTheDefaultsDoNotKnow)
{
    Stored source = DefaultPolicy().set("oas/settings/Obsolete", 1).set("oas/settings/SizeLimit", Typed(8, 1.5));
    source.set(Urls, {Typed(9, 1), {{"value", "a"}, {"enabled", true}, {"weight", Typed(5, 1)}}});
    source.set("Product/settings/BatterySafe", false).set("Protection/<xmlattr>", {{"type", 11}});
    Site site;
    site.offerTemplate(source);
    // Kinds that no value of this console has, from another console.
    PutOddValue(*site.source, "QZPRSS_TASKS_POLICY/oas/settings/ScanAction", 0);
    PutOddValue(*site.source, "Protection/enabled", 12);
    site.fillPolicy();
    const Stored expected =
        DefaultPolicy().set(Urls, Json::array({Url("a")})).set("Product/settings/BatterySafe", false);
    EXPECT_EQ(Difference(expected, site.stored()), "");
    EXPECT_THAT(Traces(3), testing::IsSupersetOf({"Type 8 doesn't implemented", "Type 9 doesn't implemented",
                                                  "Type 0 doesn't implemented", "Type 12 doesn't implemented"}));
    EXPECT_THAT(Traces(4), Contains(LeftOutMarkup("<xmlattr>")));

    // The markup's names inside a list's element are left out too, and the copy goes on to "Product" and what follows.
    Json rule = Rule("/tmp");
    rule["nested"] = Json::array({{{"kept", 1}}});
    Stored plain = DefaultPolicy().set(Rules, Json::array({rule})).set(Urls, Json::array({Url("a")}));
    plain.set("Protection/enabled", false).set("Product/settings/BatterySafe", false).set(Ssl + "/decodeMode", 1);
    plain.set(Notifications + "/CheckMail", !plain.get(Notifications + "/CheckMail"));
    const struct {
        const char* what;
        std::string path;
        const char* name;
    } marked[] = {
        {"a list's element", "oas/settings/ScanObjects/0", "<xmlcomment>"},
        {"a list's element in the last component", Urls + "/0", "<xmlattr>"},
        {"a container in a list's element", Rules + "/0/object", "<xmltext>"},
        {"a list in a list's element", Rules + "/0/nested/0", "<xmlcomment>"},
    };
    for (const int kind : {QZPlugin::PolicySettings, QZPlugin::ProfileSettings}) {
        const Stored expected = FilledProfile(kind, plain);
        ASSERT_EQ(expected.get(Ssl + "/decodeMode"), 1); // the last that the migration copies
        ASSERT_EQ(expected.get(Rules), plain.get(Rules));
        for (const auto& [what, path, name] : marked) {
            SCOPED_TRACE(std::string(what) + (kind == QZPlugin::PolicySettings ? " of a policy" : " of a profile"));
            ClearTraces();
            const Stored source = Stored(plain).set(path + '/' + name, "a note");
            EXPECT_EQ(Difference(expected, FilledProfile(kind, source)), "");
            EXPECT_THAT(Traces(4), Contains(LeftOutMarkup(name)));
        }
    }
}

TEST(Migration, LeavesOutASectionWrappedTwiceAndSaysWhy)
{
    const Stored defaults = DefaultPolicy();
    const std::string changed[] = {"Product/settings/BatterySafe", "oas/settings/ScanArchived", "Protection/enabled"};
    Stored source = defaults;
    for (const std::string& path : changed)
        source.set(path, !defaults.get(path));
    for (const char* pointer : {"/Product/QZPRSS_Val", "/QZPRSS_TASKS_POLICY/QZPRSS_Val/oas/QZPRSS_Val"}) {
        Json& settings = source.json[Json::json_pointer(pointer)];
        settings = Wrap(settings);
    }
    Site site;
    site.offerTemplate(source);
    site.fillPolicy();
    EXPECT_EQ(Difference(Stored(defaults).set(changed[2], !defaults.get(changed[2])), site.stored()), "");
    const auto leftOut = [](const std::string& section) {
        return "The template's section \"" + section +
               "\" is left out: its value is itself an entry, where its settings are expected";
    };
    EXPECT_THAT(Traces(3), testing::IsSupersetOf({leftOut("oas"), leftOut("Product")}));
}

TEST(Migration, FindsTheDecodeModeAndTheNotificationsInTheirEarlierPlaces)
{
    Stored source = DefaultPolicy().set("traffic_processing.traffic_monitor.TcpInterceptor", nullptr);
    EXPECT_EQ(Migrated(source).get(Ssl + "/decodeMode"), 2);
    source.set("mc_tm", {{"settings", {{"DecodeSSL", false}}}});
    const Json notifications = source.set(Notifications + "/Childs/0/Childs/1/CheckMail", true).get(Notifications);
    source.set(Notifications, nullptr).set("Product/NSettings", notifications);
    const Stored migrated = Migrated(source);
    EXPECT_EQ(migrated.get(Ssl + "/decodeMode"), 0);
    EXPECT_EQ(migrated.get(Notifications), notifications);
}

TEST(Migration, CreatesNotificationsThatTheDefaultsLack)
{
    std::string defaults = console::ReadWholeFile("plugin.xml");
    const std::size_t start = defaults.find("<NSettings");
    const ChangedFile file("plugin.xml",
                           defaults.erase(start, defaults.find("</NSettings>") + strlen("</NSettings>") - start));
    Site site;
    site.fillPolicy();
    ASSERT_EQ(site.stored().get(Notifications), nullptr);

    const Json notifications = {{"CheckTray", true},      {"CheckSound", false}, {"CheckMail", true},
                                {"CheckELog", false},     {"EventID", 0},        {"Severity", 0},
                                {"Childs", Json::array()}};
    EXPECT_EQ(Migrated(site.stored().set(Notifications, notifications)).get(Notifications), notifications);
}

TEST(Migration, StopsAtAFaultWhichIsOnlyTraced)
{
    const Stored source = DefaultPolicy().set("ids/enabled", false);
    const std::pair<const char*, const char*> faults[] = {{"wm", "Can't find wm"},
                                                          {Notifications.c_str(), "Can't find NSettings"}};
    for (const auto& [missing, error] : faults) {
        EXPECT_EQ(Difference(source, Migrated(Stored(source).set(missing, nullptr))), "");
        EXPECT_THAT(Traces(3), Contains(error));
    }
    EXPECT_EQ(Difference(DefaultPolicy(), Migrated(Stored())), "");

    Site garbled;
    const InterfaceRef garbling(new GarblingStorage);
    garbled.services.offer(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, garbling.get());
    EXPECT_EQ(FailureOf([&] { garbled.fillPolicy(); }), "");
    EXPECT_THAT(Traces(3), Contains("half \xEF\xBF\xBD of a pair"));

    Site site;
    site.services = {};
    EXPECT_EQ(FailureOf([&] { site.fillPolicy(); }), "Can't get TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS interface");
}

} // namespace
