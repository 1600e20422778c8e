// Nothing is lost and nothing crashes, whatever fails or is damaged. The 32-bit build, which may be emulated, damages
// only a sample of the keys.
#include "platform/console/Files.h"
#include "resources/dialogs/AttackBlocker.h"
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/Protection.h"
#include "resources/dialogs/Proxy.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Runs `attempt` with storage call 1, 2, ... failing, until it says that the failing call was not reached.
void ForEachFault(const std::function<bool(int call, bool andLater)>& attempt)
{
    // Counts the attempts in which a fault was met. An operation with three storage calls gives
    // three in each pass, six in all, and the fourth attempt of a pass ends it.
    int faults = 0;
    // The first pass fails one call and lets the later ones work; the second keeps failing, so
    // that clean-up and retries meet the fault too.
    for (const bool andLater : {false, true}) {
        for (int call = 1;; ++call, ++faults) {
            SCOPED_TRACE("call " + std::to_string(call) + (andLater ? " and later" : ""));
            // Whatever the attempt creates must be gone when it returns, on the failing paths as
            // well as in the last run without a fault. An attempt therefore keeps its sites and
            // sessions local.
            const long alive = QZSTD_CountLiveObjects();
            // Attempts may count traces, so those of the previous one must not remain.
            ClearTraces();
            const bool failed = attempt(call, andLater);
            ASSERT_EQ(QZSTD_CountLiveObjects(), alive);
            if (!failed)
                break;
        }
    }
    // Without a single fault the operation never reached the storage, and the test would have
    // shown nothing.
    EXPECT_GT(faults, 0);
    std::printf("%d faults\n", faults);
}

TEST(StorageFaults, WhileFillingDefaultsReachTheConsole)
{
    const Stored defaults = DefaultPolicy();
    ForEachFault([&](int call, bool andLater) {
        Site site;
        site.policy->failAt(call, andLater);
        const std::string failure = FailureOf([&] { site.fillPolicy(); });
        const bool failed = site.policy->hasFailed();
        // The caller must get the storage's own message, neither silence nor a replacement, and no
        // error at all when the call was not reached.
        EXPECT_EQ(failure, failed ? WatchedStorage::Fault : "");
        // Calls are counted from 1, so 0 turns the faults off. The same storage, perhaps half
        // filled, must then be completed to the full defaults.
        site.policy->failAt(0);
        site.fillPolicy();
        EXPECT_EQ(Difference(defaults, site.stored()), "");
        return failed;
    });
}

TEST(StorageFaults, WhileMigratingAreTraced)
{
    // One setting differs from the defaults, so a policy that merely fell back to them cannot pass
    // for a migrated one.
    const Stored source = DefaultPolicy().set(Ssl + "/decodeMode", 0);
    // Migration reads one storage and writes another; each is made to fail in turn.
    for (const auto storage : {&Site::policy, &Site::source}) {
        ForEachFault([&](int call, bool andLater) {
            Site site;
            site.offerTemplate(source);
            (site.*storage)->failAt(call, andLater);
            // Not wrapped in FailureOf: a fault in migration must not come out as an exception,
            // only as a trace.
            site.fillPolicy();
            const bool failed = (site.*storage)->hasFailed();
            // The flag counts as 0 or 1, so a fault must be traced exactly once, and not at all
            // when there was none.
            EXPECT_EQ(std::ranges::count(Traces(3), WatchedStorage::Fault), failed);
            EXPECT_EQ(site.stored() == source, !failed);
            return failed;
        });
    }
}

TEST(StorageFaults, WhileOpeningReachTheConsoleAndWriteNothing)
{
    ForEachFault([](int call, bool andLater) {
        // The session is built before the fault is set, so the calls counted are those of opening
        // the page.
        Session session;
        session.policy->failAt(call, andLater);
        const std::string failure = FailureOf([&] { session.page(ProxyPage); });
        const bool failed = session.policy->hasFailed();
        EXPECT_EQ(failure, failed ? WatchedStorage::Fault : "");
        session.policy->failAt(0);
        // The page that failed must open in the same session once the storage works again, and
        // neither attempt may have written anything.
        EXPECT_EQ(session.page(ProxyPage)[IDC_PROXY_PORT].text(), "8080");
        EXPECT_THAT(session.policy->written, testing::IsEmpty());
        return failed;
    });
}

TEST(StorageFaults, WhileApplyingLeaveTheEditForTheNextApply)
{
    constexpr std::pair<PageIndex, int> enableCheckBoxes[] = {{ProtectionPage, IDC_PROTECTION_ENABLE},
                                                              {FilePage, IDC_FILE_AV_ENABLE},
                                                              {WebPage, IDC_WEB_ENABLE},
                                                              {AttackPage, IDC_IDS_ENABLE}};
    // What the clicks below should leave: four features switched off and the proxy no longer taken
    // from the system.
    Stored edited = DefaultPolicy().set(Proxy + "/UseIEProxySettings", false);
    for (const char* path : {"Protection/enabled", "oas/enabled", "wm/enabled", "ids/enabled"})
        edited.set(path, false);
    ForEachFault([&](int call, bool andLater) {
        Session session;
        session.openAllPages();
        for (const auto& [page, id] : enableCheckBoxes)
            session.page(page)[id].click();
        session.page(ProxyPage)[IDC_PROXY_CUSTOM].click();
        // Set after the edits, so that only the calls made by apply can fail.
        session.policy->failAt(call, andLater);
        const std::string failure = FailureOf([&] { session.apply(); });
        const bool failed = session.policy->hasFailed();
        EXPECT_EQ(failure, failed ? WatchedStorage::Fault : "");
        session.policy->failAt(0);
        // Nothing is clicked again. The second apply must still write all five edits, so a failed
        // one may not mark a page as saved, even if part of it was written.
        EXPECT_EQ(Difference(edited, session.apply()), "");
        return failed;
    });
}

/// With an element in every list.
Stored Filled(Stored content)
{
    // The optional fields are filled in as well, so that the keys inside a list element get
    // damaged too.
    Json rule = Rule("/a");
    rule.update({{"verdict_mask", "v"}, {"verdict_path", "p"}, {"task_list", {"ods"}}});
    if (!content.isTask())
        content.set(Rules, Json::array({rule})).set(Urls, Json::array({Url("a")}));
    // Of the tasks, only "ids" is given addresses; the rules and URLs above are for a policy
    // alone.
    if (!content.isTask() || content.taskId == "ids")
        content.set(Addresses, Json::array({Address(1)}));
    return content;
}

std::vector<std::size_t> ReadersOf(const Stored& content, const std::string& path)
{
    // The first matching prefix wins, so the order matters: a more specific prefix must stand
    // before a shorter one that also fits. "wm/enabled" matches none of the named rows and falls
    // to the last, the web page. The empty prefix there fits every path, so the search always
    // finds a row.
    const std::pair<const char*, std::vector<std::size_t>> readers[] = {
        {Notifications.c_str(), {InteractionPage}},
        {Proxy.c_str(), {ProxyPage}},
        {"Product", {ProtectionPage, UpdatePage, CloudPage, InteractionPage, ProxyPage, ReportPage}},
        {"Protection", {ProtectionPage}},
        {"antimalware", {ProtectionPage}},
        {"oas", {FilePage}},
        {"ids", {AttackPage}},
        {"DiskEncryption", {EncryptionPage}},
        {"Updater", {UpdatePage}},
        {"", {WebPage}},
    };
    const auto reader = std::ranges::find_if(readers, [&](const auto& row) { return path.starts_with(row.first); });
    // A task has a single page, whatever the table says.
    return content.isTask() ? std::vector<std::size_t>{OnlyPage} : reader->second;
}

void DamageEachKey(const Stored& whole)
{
    constexpr bool everyKey = sizeof(void*) == 8;
    const std::vector<std::string> paths = whole.paths();
    int tried = 0;
    // The sample takes keys 0, 17, 34 and so on.
    for (std::size_t i = 0; i < paths.size(); i += everyKey ? 1 : 17) {
        const std::string& path = paths[i];
        // Both replacements differ in type from what is stored. A setting of true is tried as
        // "wrong" and as [1], a string as 3 and as [1], and a list as "wrong" and as an object.
        const Json scalar = whole.get(path).is_string() ? Json(3) : Json("wrong");
        const Json compound = whole.get(path).is_array() ? Json{{"a", 1}} : Json{1};
        // The null comes first and removes the key.
        for (const Json& damage : {Json(), scalar, compound}) {
            SCOPED_TRACE(path + " = " + damage.dump());
            // Each damage is made to a new copy, so that just one key is wrong at a time.
            const Stored damaged = Stored(whole).set(path, damage);
            Session session(damaged);
            ++tried;
            // A page may open or refuse; what it may not do is fail without a reason. Only the
            // pages listed as readers of the key are opened.
            for (const std::size_t page : ReadersOf(whole, path))
                EXPECT_NE(FailureOf([&] { session.page(page); }), "Unknown error");
            // Opening must leave the damaged content as it was, even when a page refused it.
            EXPECT_EQ(Difference(damaged, session.stored()), "");
            // What has opened can be saved, or else says why not.
            EXPECT_THAT(FailureOf([&] { session.apply(); }), Not(AnyOf("Unknown error", HasSubstr("<xmlattr>"))));
        }
    }
    std::printf("%d damaged inputs\n", tried);
}

TEST(DamagedSettings, OfAPolicyOpenOrFailClearly)
{
    DamageEachKey(Filled(DefaultPolicy()));
}

TEST(DamagedSettings, OfATaskOpenOrFailClearly)
{
    // Each task is a separate content with a page of its own, so each is damaged in full.
    for (const char* id : TaskIds)
        DamageEachKey(Filled(DefaultTask(id)));
}

TEST(DamagedSettings, LackingAKeyThatAPageWritesAreMendedByIt)
{
    for (const auto& [whole, path] :
         {std::pair(DefaultPolicy(), "Updater/enabled"), {DefaultTask("updater"), "updater/enabled"}}) {
        SCOPED_TRACE(path);
        // Setting null takes the key away. The page then shows its default and writes the key back
        // on apply.
        Session session(Stored(whole).set(path, nullptr));
        session.openAllPages();
        const Stored saved = session.apply();
        EXPECT_EQ(saved.get(path), true);
        // A restored policy setting must not come back locked; a task is not asked about locks.
        EXPECT_TRUE(saved.isTask() || !saved.locked(path));
    }
}

TEST(DamagedSettings, ThatCannotBeKeptAreRefusedByTheirPlace)
{
    // The first path is the stored entry, with its lock values; the second is the value inside it,
    // where the settings are. Damage beside the value and damage within it give different errors.
    const std::string oasEntry = "/QZPRSS_TASKS_POLICY/QZPRSS_Val/oas";
    const std::string oas = oasEntry + "/QZPRSS_Val";
    const std::string entryShape =
        "a section is an entry of \"QZPRSS_Mnd\" and \"QZPRSS_Val\", with or without the five lock values";
    const std::string tooDeep = "its value is itself an entry, where its settings are expected";
    // The pointer addresses the raw stored form, so the wrapping entries themselves can be
    // damaged. No value means that the key is removed, and the error is only the start of the
    // expected message.
    const struct {
        std::string pointer;
        std::optional<Json> value;
        std::string error;
    } cases[] = {
        {oas + "/settings/QZPRSS_Val/Loose", 7,
         "The setting \"Loose\" in \"oas\" cannot be read: a policy's setting is"},
        {oas + "/enabled/QZPRSS_Mnd", 1, "The setting \"enabled\" in \"oas\" cannot be read: Value of the wrong type"},
        {"/QZPRSS_TASKS_POLICY/QZPRSS_Val", "text",
         "The section \"QZPRSS_TASKS_POLICY\" cannot be read: a container is expected"},
        {"/Product/QZPRSS_Val", 5, "The section \"Product\" cannot be read: a container is expected"},
        {"/Product/QZPRSS_Val", std::nullopt, "The section \"Product\" cannot be read: Object not found: QZPRSS_Val"},
        // A section's own entry is read as a setting's, since a name beside it would not be written back.
        {"/Product/extra", 1, "The section \"Product\" cannot be read: " + entryShape},
        {"/Protection/QZPRSS_Mnd", std::nullopt, "The section \"Protection\" cannot be read: " + entryShape},
        {"/Protection/QZPRSS_Mnd", "no",
         "The section \"Protection\" cannot be read: Value of the wrong type: QZPRSS_Mnd"},
        {oasEntry + "/extra", 1, "The section \"oas\" cannot be read: " + entryShape},
        // A section's value holds its settings, never another entry.
        {"/Product/QZPRSS_Val", Wrap(Json::object()), "The section \"Product\" cannot be read: " + tooDeep},
        {"/QZPRSS_TASKS_POLICY/QZPRSS_Val", Wrap(Json::object()),
         "The section \"QZPRSS_TASKS_POLICY\" cannot be read: " + tooDeep},
        {oas, Wrap(Json::object()), "The section \"oas\" cannot be read: " + tooDeep},
        // A section is named as the console stores it.
        {"/QZPRSS_TASKS_POLICY/QZPRSS_Val/antimalware.ObjectScannerImpl/QZPRSS_Val/Loose", 7,
         "The setting \"Loose\" in \"antimalware.ObjectScannerImpl\" cannot be read"},
        {"/QZPRSS_TASKS_POLICY/QZPRSS_Val/traffic_processing.traffic_monitor.TcpInterceptor/extra", 1,
         "The section \"traffic_processing.traffic_monitor.TcpInterceptor\" cannot be read: " + entryShape},
    };
    for (const auto& [pointer, value, error] : cases) {
        SCOPED_TRACE(pointer);
        Stored damaged = DefaultPolicy();
        // To remove "/Product/QZPRSS_Val", the parent "/Product" is found and "QZPRSS_Val" erased
        // from it.
        if (value)
            damaged.json[Json::json_pointer(pointer)] = *value;
        else
            damaged.json[Json::json_pointer(pointer).parent_pointer()].erase(Json::json_pointer(pointer).back());
        Session session(damaged);
        // The same page is opened for every case, although many of them damage other sections: a
        // policy with an unreadable entry is refused as a whole.
        EXPECT_THAT(FailureOf([&] { session.page(ProtectionPage); }), StartsWith(error));
        EXPECT_EQ(Difference(damaged, session.stored()), "");
    }
    // A section that is absent, not malformed, gives a different error on the page that needs it.
    const std::string urls = "traffic_processing.traffic_monitor.TrustedUrls";
    Session withoutUrls(DefaultPolicy().set(urls, nullptr));
    EXPECT_EQ(FailureOf([&] { withoutUrls.page(WebPage); }), "Can not find section \"" + urls + '"');
}

TEST(Applying, LeavesAStoredSectionUnlockedAndWithoutLockValues)
{
    Stored locked = DefaultPolicy();
    // Both sections are marked as locked, with all five lock values beside the flag.
    for (const char* section : {"Product", "Protection"}) {
        locked.json[section].update({{"QZPRSS_Mnd", true},
                                     {"QZPRSS_ValLck", true},
                                     {"QZPRSS_ValLckGroup", "g"},
                                     {"QZPRSS_ValLckGrpId", 1},
                                     {"QZPRSS_ValLckPolId", 2},
                                     {"QZPRSS_ValLckPolicy", "p"}});
    }
    Session session(locked);
    session.openAllPages();
    // Nothing was edited, yet apply must write these sections back without the lock, so the result
    // equals the plain defaults.
    EXPECT_EQ(Difference(DefaultPolicy(), session.apply()), "");
}

TEST(Applying, TwiceIsApplyingOnceAndKeepsForeignKeys)
{
    // Unknown keys of every kind go in at the top of a policy and inside the section of each task.
    std::vector<Stored> contents = {Filled(DefaultPolicy()).set("Foreign", EveryKind())};
    for (const char* id : TaskIds)
        contents.push_back(Filled(DefaultTask(id)).set(std::string(id) + "/foreign", EveryKind()));
    for (Stored& content : contents) {
        // Every container gets an unknown key as well. The path list is made once, before the
        // loop, so the keys added here are not visited.
        for (const std::string& path : content.paths()) {
            // "oreign" finds both spellings, "Foreign" and "foreign", so the unknown values
            // themselves are not extended. The "/0" below leaves out the elements of lists, which
            // have one element each.
            const bool isContainer = content.get(path).is_object() && path.find("oreign") == path.npos;
            if (isContainer && path.find("/0") == path.npos)
                content.set(path + "/foreign", EveryKind());
        }
        Session session(content);
        session.openAllPages();
        const Stored once = session.apply();
        // The paths are listed anew, so the added keys are compared too: the first apply may add
        // keys but not change or drop one.
        for (const std::string& path : content.paths())
            EXPECT_EQ(once.get(path), content.get(path)) << path;
        EXPECT_EQ(Difference(once, session.apply()), "");
        // The same must hold when the saved content is read afresh, not only for what the pages
        // still have in memory.
        session.reopen();
        session.openAllPages();
        EXPECT_EQ(Difference(once, session.apply()), "");
    }
}

/// All that the plug-in does with its files, with what went wrong.
std::vector<std::string> Symptoms(const std::filesystem::path& folder)
{
    // Declared first, so that the library is unloaded last, after every object made from it is
    // gone.
    const console::PluginLibrary plugin(folder);
    std::vector<std::string> symptoms;
    // Callers compare the whole list, so the order of these calls is the order in which their
    // tables must name the symptoms.
    const auto note = [&](bool seen, const std::string& symptom) {
        if (seen)
            symptoms.push_back(symptom);
    };
    const auto events = QZPAR::MakeParams();
    plugin.accessor().GetEvents(events.get());
    note(!events->DoesExist(L"Events"), "no events");
    note(!FailureOf([&] { Site().fillPolicy(plugin); }).empty(), "no policy");
    note(!FailureOf([&] { Site().fillProfile(plugin); }).empty(), "no profile");

    // The session starts from ready-made defaults, not from what this copy filled in, so a damaged
    // defaults file does not by itself spoil the check of the pages.
    Session session(DefaultPolicy(), QZPlugin::PolicyConfigurator, plugin);
    const wchar_t* helpFile = nullptr;
    int helpId = 0;
    session.configurator->GetPageHelpInfo(ProxyPage, &helpFile, &helpId);
    note(helpId == 0, "no help");
    // The title is compared as text; a key in its place means that no translation was found.
    note(session.configurator->GetPageTitle(ProxyPage) == std::wstring(L"$network$"), "keys for texts");
    for (std::size_t page = 0; page < PolicyPageCount; ++page)
        note(!FailureOf([&] { session.page(page); }).empty(), "no page " + std::to_string(page));
    // Pages that could not open must not cost any settings when the others are saved.
    EXPECT_EQ(Difference(DefaultPolicy(), session.apply()), "");
    return symptoms;
}

TEST(DamagedFiles, CostOnlyWhatTheyHold)
{
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"events.xml", {"no events"}},
        {"plugin.xml", {"no policy", "no page 1", "no page 2"}},
        {"profile.xml", {"no profile"}},
        {"enums.jsn", {"no page 2"}},
        {"helpmap.xml", {"no help"}},
        {"loc/en/common", {"keys for texts"}},
        {"localization_manager.dll", {"keys for texts"}},
    };
    // The damage is done to a copy, so the library that the other tests use keeps its files.
    const PluginCopy copy;
    for (const auto& [name, symptoms] : files) {
        const std::string whole = console::ReadWholeFile(copy.folder / name);
        // Half of the file, but at most 600 bytes: 1000 bytes are cut to 500, and 5000 to 600.
        const std::optional<std::string> torn = whole.substr(0, std::min<std::size_t>(whole.size() / 2, 600));
        for (const auto& content : {std::optional<std::string>(), torn}) {
            // Lasts for one run only, so each list of symptoms comes from a single damaged file.
            // The library is loaded afresh inside Symptoms and so reads the changed file.
            const ChangedFile file(copy.folder / name, content);
            EXPECT_EQ(Symptoms(copy.folder), symptoms) << name << (content ? " torn" : " missing");
        }
    }
    EXPECT_THAT(Traces(1), Contains(testing::EndsWith("failed : 0x80010102 (File not found)")));
}

TEST(Library, WorksFromAnyFolderAndUnloadsCompletely)
{
    // Two nested folders of 120 letters make 241 characters with the separator. With the file
    // name, the path passes the classic Windows limit of 260, though neither folder name is too
    // long by itself.
    const std::wstring longName(120, L'x');
    // The first name has Japanese letters, which the Western code page cannot hold, so a path
    // narrowed on the way would not be found.
    for (const std::wstring& name : {std::wstring(L"Dossier spécial 日本"), longName + L'\\' + longName}) {
        const PluginCopy copy(name);
        // The second round shows that the library can be loaded again after it was unloaded.
        for (int round = 0; round < 2; ++round) {
            EXPECT_THAT(Symptoms(copy.folder), testing::IsEmpty());
            // The full path is needed, since a library of the same name may be loaded from another
            // folder. GetModuleHandleW adds no reference, so asking does not keep the module
            // loaded.
            for (const wchar_t* library : {L"corvane_plugin.dll", L"localization_manager.dll"})
                EXPECT_EQ(GetModuleHandleW((copy.folder / library).c_str()), nullptr);
        }
    }
}

} // namespace
