/*
 * Drives ParamsManager against in-memory storage and compares what is stored afterwards with
 * expected JSON. A test builds a Site, binds a manager to that Site's services, edits the trees
 * that loadParams hands out and calls saveParams. A section that has been loaded stays in its
 * manager, so an edit made through one loadParams call is seen by the next one, saved or not.
 * Failures are checked by the exact text of the error and by the traces left on the way. The last
 * test applies the security level presets to sections loaded in the same manner.
 */
#include "pages/protection/SecurityLevel.h"
#include "settings/StorageLayout.h"
#include "tests/support/Samples.h"
#include "tests/support/Site.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The manager is given the address of the Site's services, so the Site has to live for as long as
// the manager is used.
ParamsManagerPtr ManagerOf(ParamsIOKind kind, Site& site)
{
    auto manager = std::make_shared<ParamsManager>(kind, L"id");
    manager->setInterfaces(&site.services);
    return manager;
}

TEST(ParamsManager, SavesOneSectionOfAPolicyUnderItsStorageName)
{
    Site site(DefaultPolicy());
    const auto manager = ManagerOf(ParamsIOKind::GroupPolicy, site);
    manager->loadParams(L"ids")->setValue(L"enabled", false);
    manager->loadParams(TrustedUrlsSection)->setValue(L"settings.enableUserTrustedUrls", true);
    manager->saveParams(TrustedUrlsSection);
    // This section was not loaded before. Saving it must neither throw nor write, as the
    // comparison below allows for a single changed value.
    manager->saveParams(L"absent");
    // The tree path "settings.enableUserTrustedUrls" ends up under the stored path Trusted +
    // "/enableUserTrustedUrls", where Trusted already ends in "/settings". The unsaved edit of
    // "ids" must not show here, though the manager still returns it below.
    EXPECT_EQ(Difference(site.stored(), DefaultPolicy().set(Trusted + "/enableUserTrustedUrls", true)), "");
    EXPECT_FALSE(manager->loadParams(L"ids")->getValue<bool>(L"enabled"));
}

TEST(ParamsManager, ReportsFailuresAndTriesAgain)
{
    Site site(DefaultPolicy());
    ParamsManager manager(ParamsIOKind::GroupPolicy, L"id");
    EXPECT_EQ(FailureOf([&] { manager.loadParams(L"ids"); }), "Plugin interfaces is not initialized");
    EXPECT_THAT(Traces(1),
                ElementsAre("[`anonymous-namespace'::ParamsIOFactory::Make]Plugin interfaces is not initialized",
                            HasSubstr("from section 'ids' in ParamsManager for taskId = 'id'")));

    manager.setInterfaces(&site.services);
    // failAt restarts the count, so it is the second storage call of the next load that throws.
    // The load after that succeeds, which shows that a failed load does not stop a later attempt.
    site.policy->failAt(2);
    EXPECT_EQ(FailureOf([&] { manager.loadParams(L"ids"); }), WatchedStorage::Fault);
    EXPECT_THAT(Traces(5), ElementsAre(HasSubstr("ParamsManager:156")));
    EXPECT_THAT(Traces(3), ElementsAre(HasSubstr("ParamsManager:157")));
    EXPECT_TRUE(manager.loadParams(L"ids"));
    EXPECT_EQ(FailureOf([&] { manager.loadParams(L"absent"); }), "Can not find section \"absent\"");
}

/// A storage that answers every read with nothing, and no error.
class SilentStorage final : public console::MemoryStorage {
public:
    // The version exists but has no sections, so the load finds a version and gets as far as Read.
    SilentStorage() : MemoryStorage(L"DADARA10") { load({{"10.1.0.0", Json::object()}}); }

    void Read(const wchar_t*, const wchar_t*, const wchar_t*, QZPAR::Params** content) override { *content = nullptr; }
};

TEST(ParamsManager, TakesAReadThatGivesNothingForAFailure)
{
    Site site;
    const InterfaceRef silent(new SilentStorage);
    // Takes the place of the policy storage that the Site's constructor offered under the same
    // identifier.
    site.services.offer(TVX_INTERFACE_POLICY_SETTINGS, silent.get());
    EXPECT_EQ(FailureOf([&] { ManagerOf(ParamsIOKind::GroupPolicy, site)->loadParams(L"ids"); }),
              "The storage gave nothing for the section \"QZPRSS_TASKS_POLICY\"");

    // Here the silent storage is the template for a new policy. Its failure is traced, and the
    // policy is still filled with the plain defaults.
    Site filled;
    filled.services.offer(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, silent.get());
    filled.fillPolicy();
    EXPECT_THAT(Traces(3), Contains("Can't read source policy"));
    EXPECT_EQ(Difference(DefaultPolicy(), filled.stored()), "");
}

TEST(ParamsManager, RefusesWhatItsKindCannotDo)
{
    const std::pair<ParamsIOKind, const char*> cases[] = {
        {ParamsIOKind::LocalPolicy, "Can not load TVX_INTERFACE_LOCAL_SETTINGS  interface"},
        {ParamsIOKind::GroupProfile, "Can not load TVX_INTERFACE_POLICY_SETTINGS interface"},
        {ParamsIOKind::Task, "Can not load TVX_INTERFACE_TASK_PARAMS  interface"},
        {ParamsIOKind::InstallationPackage, "Usupported method PararamsIO::saveParams"},
    };
    Site site;
    // Drops what the constructor offered, so the first three kinds fail for want of their
    // interface. The installation package fails because its kind does not support saving.
    site.services = {};
    for (const auto& refusal : cases)
        EXPECT_EQ(FailureOf([&] { ManagerOf(refusal.first, site)->saveParams(L"Product"); }), refusal.second);
}

TEST(ParamsManager, EditsATaskInPlaceAndLeavesTheConsolesOwnValues)
{
    const Json task = {{"type", "QZUPD_TA_UPDATE_TASK"}, {"settings", EveryKind()}, {"schedule", {{"a.b", 1}}}};
    Site site(Stored(task, "updater"));
    const auto manager = ManagerOf(ParamsIOKind::Task, site);
    // The section of a task goes by the task's id, here "updater", and not by the value of its
    // "type".
    EXPECT_EQ(FailureOf([&] { manager->loadParams(L"QZUPD_TA_UPDATE_TASK"); }),
              "Can not find section \"QZUPD_TA_UPDATE_TASK\"");
    // The schedule is not in the loaded tree, yet the comparison below requires that it survives
    // the save untouched, dotted key included.
    EXPECT_FALSE(manager->loadParams(L"updater")->has(L"schedule"));
    manager->loadParams(L"updater")->setValue(L"settings.int", 8);
    manager->saveParams(L"updater");
    EXPECT_EQ(Difference(site.stored(), Stored(task, "updater").set("updater/settings/int", 8)), "");
}

TEST(ParamsManager, SavesLocalSettingsBesideTheValuesThatItRead)
{
    Site site(Json{{"Product", {{"n", 1}}}, {"Protection", Json::object()}, {"AVService", Json::object()}});
    // The constructor offered this storage as policy settings. Offering it here as local settings
    // too lets stored() read back what the manager wrote.
    site.services.offer(TVX_INTERFACE_LOCAL_SETTINGS, site.policy.get());
    const auto manager = ManagerOf(ParamsIOKind::LocalPolicy, site);
    manager->loadParams(L"Product")->setValue(L"n", 2);
    manager->saveParams(L"Product");
    // The value that was read, n = 1, stays where it was. The saved one, n = 2, goes into a nested
    // "Product" container as an entry with a lock flag.
    EXPECT_EQ(site.stored().json["Product"], (Json{{"n", 1}, {"Product", Wrap({{"n", 2}})}}));

    const auto fresh = ManagerOf(ParamsIOKind::LocalPolicy, site);
    fresh->requestDefaults();
    EXPECT_EQ(FailureOf([&] { fresh->loadParams(L"Product"); }), "Can not find section \"Product\"");
    EXPECT_THAT(Traces(1), Contains("ERROR: Initialization with default of Local Policy Params impossible"));
}

TEST(Presets, DifferFromEachOtherAndTheMediumOneIsTheDefault)
{
    Site policy(DefaultPolicy()), scan(Stored(Json::object(), "ods"));
    EXPECT_TRUE(ManagerOf(ParamsIOKind::GroupPolicy, policy)->getExtraDefaults(L"oas")->has(L"speed"));
    const auto policyManager = ManagerOf(ParamsIOKind::GroupPolicy, policy);
    const auto scanManager = ManagerOf(ParamsIOKind::Task, scan);
    // The stored task is empty, so the defaults must be requested before the first load for "ods"
    // to have any settings.
    scanManager->requestDefaults();
    for (const auto& [manager, component] :
         {std::pair(policyManager, L"oas"), {policyManager, L"httpscan"}, {scanManager, L"ods"}}) {
        const ParamsPtr settings = manager->loadParams(component)->getChild(L"settings");
        EXPECT_EQ(MatchLevel(*manager, component, settings), SecurityLevel::Medium);
        for (const SecurityLevel level : {SecurityLevel::High, SecurityLevel::Low}) {
            // Only scalars that the settings already have are overwritten, so this works on the
            // live tree, and the level is then found by comparing that tree with the presets.
            settings->assignValues(LoadLevelPreset(*manager, component, level));
            EXPECT_EQ(MatchLevel(*manager, component, settings), level);
        }
        // No preset has 77 here, so one differing value is enough to turn the level into Custom.
        settings->setValue(L"ScanAction", 77);
        EXPECT_EQ(MatchLevel(*manager, component, settings), SecurityLevel::Custom);
    }
    // assignValues traces a value that its target lacks, so an empty trace means that the presets
    // hold no setting unknown to the sections.
    EXPECT_THAT(Traces(1), testing::IsEmpty());
    EXPECT_EQ(FailureOf([&] { policyManager->getExtraDefaults(L"ids"); }), "Can not find section \"ids\"");
}

} // namespace
