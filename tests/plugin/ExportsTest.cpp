// The library as the console meets it: its exports, the accessor, the registry and the optional interfaces.
#include "platform/console/Device.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using namespace QZPlugin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Loads the library by its full path, so that a file of the same name elsewhere on the search path
// cannot be taken. Entry points found through the handle are good only while it is held, so each
// test keeps it in a local.
ModuleHandle OpenLibrary()
{
    return ModuleHandle(LoadLibraryW((console::ProgramFolder() / L"corvane_plugin.dll").c_str()));
}

// Fails the running test if a page lacks help or a translated subtitle, besides returning the
// titles in page order. The services are declared before the configurator, so they outlive the
// object that was given their address.
std::vector<std::string> TitlesOf(int type, const wchar_t* taskId)
{
    console::ConsoleServices services;
    const auto configurator = Plugin().accessor().CreateConfigurator(type, 0, taskId);
    // Pages exist only after SetInterfaces; before that the count must be zero.
    EXPECT_EQ(configurator->GetPagesCount(), 0u);
    configurator->SetInterfaces(&services);
    std::vector<std::string> titles;
    for (std::size_t index = 0; index < configurator->GetPagesCount(); ++index) {
        const wchar_t* helpFile = nullptr;
        int helpId = 0;
        configurator->GetPageHelpInfo(index, &helpFile, &helpId);
        EXPECT_TRUE(helpId != 0 && std::filesystem::exists(helpFile));
        // A text that starts with '$' is a key that was not translated.
        EXPECT_NE(configurator->GetPageSubtitle(index)[0], L'$');
        titles.push_back(Narrow(configurator->GetPageTitle(index)));
    }
    return titles;
}

TEST(Exports, AreExactlyFourAtTheirOrdinals)
{
    const ModuleHandle library = OpenLibrary();
    int ordinal = 0;
    // The names are in ordinal order: ordinal goes from 1 to 4 here, and the check after the loop
    // asks for 5, which must not exist.
    for (const char* name : {"DeinitPlugin", "GetAccessor", "InitPlugin", "QueryPluginInterface"}) {
        const FARPROC entry = GetProcAddress(library.get(), name);
        EXPECT_TRUE(entry && entry == GetProcAddress(library.get(), MAKEINTRESOURCEA(++ordinal))) << name;
    }
    EXPECT_FALSE(GetProcAddress(library.get(), MAKEINTRESOURCEA(++ordinal)));
}

TEST(Exports, HandOutInterfacesByTheirExactNames)
{
    const ModuleHandle library = OpenLibrary();
    const auto query = FindExport<bool (*)(const char*, QZSTD::QZBase**)>(library, "QueryPluginInterface");
    InterfaceRef<QZSTD::QZBase> object;
    // Near misses: wrong case, a trailing space, empty and null. Each must return false and also
    // leave the object unset.
    for (const char* name :
         {"qzplugin::icompatibilityinfo", "QZPlugin::IDefaultsProvider ", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(query(name, object.put()) || object);
    EXPECT_FALSE(query(IDefaultsProvider::name, nullptr));

    // The object answers to the name of its own interface, not to that of the earlier one. A
    // successful query adds a reference, so releasing it must leave exactly the one that provider
    // holds.
    const auto provider = Plugin().query<IDefaultsProvider2>();
    void* same = nullptr;
    EXPECT_FALSE(provider->QueryInterface(IDefaultsProvider::name, &same));
    EXPECT_TRUE(provider->QueryInterface(IDefaultsProvider2::name, &same));
    EXPECT_EQ(static_cast<IDefaultsProvider2*>(same)->Release(), 1u);
    EXPECT_THAT(FailureOf([&] { provider->QueryInterface("", nullptr); }), HasSubstr("ppObject"));
    EXPECT_EQ(FailureOf([&] { provider->FillPolicyDefaults(ProfileSettings); }),
              "Plugin interfaces is not initialized");
}

TEST(Exports, KnowTheCompatibleVersions)
{
    const auto info = Plugin().query<ICompatibilityInfo>();
    EXPECT_TRUE(Plugin().isCompatible(L"10.0.0.0") && Plugin().isCompatible(L"10.1.0.0"));
    EXPECT_FALSE(Plugin().isCompatible(L"10.2.0.0") || Plugin().isCompatible(L"10.1.0.0 "));
    // The version is one accepted above, so the refusal comes from the 1 in the first argument or
    // from the lower-case name.
    EXPECT_FALSE(info->IsCompatible(1, L"DADARA10", L"10.1.0.0", nullptr) ||
                 info->IsCompatible(0, L"dadara10", L"10.1.0.0", nullptr));
}

TEST(Accessor, GivesLocalisedEventsOrTracesWhyNot)
{
    // Fresh parameters on each call, so events from an earlier one cannot hide a failure.
    const auto events = [] {
        const auto out = QZPAR::MakeParams();
        Plugin().accessor().GetEvents(out.get());
        return rig::ToJson(*out);
    };
    const Json listed = events().at("Events");
    EXPECT_FALSE(listed.empty());
    for (const Json& event : listed)
        EXPECT_THAT(event.at("Name").get<std::string>(), HasSubstr(" ")) << event;

    // A wrong type, a missing type and bytes that are not XML. For the last, the trace need only
    // name the file.
    const std::pair<const char*, const char*> bad[] = {{R"(<Events type="10"/>)", "Bad config file with events"},
                                                       {"<Events/>", "A value has no type"},
                                                       {"<\xE9\xFF", "events.xml"}};
    for (const auto& [content, error] : bad) {
        const ChangedFile file("events.xml", content);
        EXPECT_EQ(events(), Json::object());
        EXPECT_THAT(Traces(1).back(), AllOf(testing::StartsWith("Error while getting events: "), HasSubstr(error)));
    }
}

TEST(Registry, ListsThePagesOfEachKind)
{
    for (const int type : {PolicyConfigurator, ProfileConfigurator}) {
        EXPECT_THAT(TitlesOf(type, L"x"),
                    ElementsAre("Protection", "File Threat Protection", "Web Threat Protection",
                                "Network Attack Blocker", "Disk Encryption", "Update", "Cloud Reputation Service",
                                "User Interaction", "Network", "Reports and Storage"));
    }
    // Task ids are matched by case: "OAS" still gives a configurator, but one without pages.
    const std::pair<const wchar_t*, std::vector<std::string>> tasks[] = {
        {L"oas", {"File Threat Protection"}},
        {L"wm", {"Web Threat Protection"}},
        {L"ods", {"Scan"}},
        {L"OAS", {}},
        {L"ids", {"Network Attack Blocker"}},
        {L"updater", {"Update"}},
        {L"rollback", {"Rollback"}},
    };
    for (const auto& [id, titles] : tasks)
        EXPECT_EQ(TitlesOf(TaskConfigurator, id), titles);
    EXPECT_THAT(TitlesOf(PackageConfigurator, L"x"), ElementsAre("Installation"));
    EXPECT_THAT(TitlesOf(LocalSettingsConfigurator, L"x"), testing::IsEmpty());

    // An unknown type gives null and a trace, not an exception.
    EXPECT_FALSE(Plugin().accessor().CreateConfigurator(5, 0, L"x"));
    EXPECT_THAT(Traces(1), Contains("Error while creating configurator: Unsupported configurator type"));
}

TEST(Registry, ReportsABadIndex)
{
    Session session;
    // Ten pages have indexes 0 to 9, so 10 is the first bad one. The error is both traced and
    // thrown to the caller.
    EXPECT_THROW(session.configurator->GetPageIcon(10), std::out_of_range);
    EXPECT_EQ(Traces(1).back(), "Error while getting page icone for taskId = '': invalid vector<T> subscript. "
                                "Index is out of range, nIndex = 10 but pages count = 10.");
}

TEST(RecoveryKeys, AreShownAndNotTraced)
{
    console::ConsoleServices services;
    const auto menu = Plugin().query<IContextMenuExtender>();
    menu->SetInterfaces(&services);
    // With no key service offered yet, the lower-case command would fail if it were recognised. It
    // is ignored, while the exact name fails below.
    menu->OnMenuCommand(nullptr, L"fde_recovery_key_device");
    const auto command = [&] { menu->OnMenuCommand(nullptr, L"FDE_Recovery_Key_Device"); };
    EXPECT_NE(FailureOf(command), "");
    EXPECT_THAT(Traces(1), Contains("Interface isn't available : DPE_KEY_SERVICE"));

    // The menu already has the services, so the same command now finds the key service: it is
    // looked up when the command runs.
    InterfaceRef(new console::Device(*console::ParamsFromJson({{"dev_id", "mac"}, {"keys", {"AB12-CD34", "é"}}})))
        ->offerTo(services);
    auto shown = Start(command);
    EXPECT_EQ(Front().text(), "Information");
    // The second key is the UTF-8 bytes C3 A9. Each byte is widened by itself as a signed char, so
    // C3 becomes FFC3 and A9 becomes FFA9.
    EXPECT_EQ(Front().dismiss(), "Recovery key:\r\nAB12-CD34\r\n\uFFC3\uFFA9");
    Finish(std::move(shown));
    EXPECT_THAT(Traces(), Not(Contains(HasSubstr("AB12"))));
}

} // namespace
