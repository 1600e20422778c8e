// Prints how long pages take to open, how long lists and a package take as they grow, and what an element of a list
// costs in memory. It asserts nothing.
#include "platform/console/Editor.h"
#include "platform/console/Files.h"
#include "resources/dialogs/AttackBlocker.h"
#include "resources/dialogs/CloudService.h"
#include "resources/dialogs/DiskEncryption.h"
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/Protection.h"
#include "resources/dialogs/Proxy.h"
#include "resources/dialogs/Reports.h"
#include "resources/dialogs/Update.h"
#include "resources/dialogs/UserInteraction.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Package.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <psapi.h>

using namespace rig;

namespace {

using Times = std::vector<double>;

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(Times times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Paint(HWND page)
{
    ShowWindow(page, SW_SHOW);
    RedrawWindow(page, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

INT_PTR CALLBACK EmptyProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

HWND CreateBare(int templateId, HWND parent)
{
    const HWND page =
        CreateDialogW(GetModuleHandleW(L"corvane_plugin.dll"), MAKEINTRESOURCEW(templateId), parent, EmptyProcedure);
    if (const WindowView place = WindowView(page).Control(IDC_LEVEL_PLACE); place.GetSafeHwnd()) {
        const WindowView level(CreateBare(IDD_SECURITY_LEVEL, page));
        level.Move(place.Bounds());
        level.Show(true);
    }
    return page;
}

/// Each round is a new configurator whose pages are opened in order, so the first also reads the policy.
void MeasurePages()
{
    constexpr int rounds = 41;
    constexpr int templates[PolicyPageCount] = {IDD_PROTECTION, IDD_FILE_AV, IDD_WEB_AV, IDD_IDS,
                                                IDD_FILE_VAULT, IDD_UPDATE,  IDD_QFX,    IDD_USER_INTERACTION,
                                                IDD_NETWORK,    IDD_REPORT};
    Times real[PolicyPageCount], bare[PolicyPageCount];
    Session session;
    for (int round = 0; round < rounds; ++round) {
        session.reopen();
        for (std::size_t index = 0; index < PolicyPageCount; ++index) {
            OnUi([&] {
                HWND window = nullptr;
                bare[index].push_back(
                    Milliseconds([&] { Paint(window = CreateBare(templates[index], session.host())); }));
                DestroyWindow(window);
                UpdateWindow(session.host());
                InterfaceRef<QZPlugin::IQZConfiguratorPage> page;
                real[index].push_back(Milliseconds([&] {
                    page = session.configurator->CreatePage(session.host(), index);
                    Paint(page->GetWindowHandle());
                }));
                page.reset();
                UpdateWindow(session.host());
            });
        }
    }

    std::printf("%-28s %9s %9s %7s\n", "Opening a page", "page, ms", "bare, ms", "ratio");
    double realSum = 0, bareSum = 0;
    const auto print = [](const std::string& name, double page, double templatesOnly) {
        std::printf("%-28s %9.2f %9.2f %7.2f\n", name.c_str(), page, templatesOnly, page / templatesOnly);
    };
    for (std::size_t index = 0; index < PolicyPageCount; ++index) {
        print(Narrow(session.configurator->GetPageTitle(index)), Median(real[index]), Median(bare[index]));
        realSum += Median(real[index]);
        bareSum += Median(bare[index]);
    }
    print("All ten", realSum, bareSum);
}

struct List {
    const char* name;
    std::string path;
    Json (*element)(int);
    PageIndex page;
    int buttonId;
    std::optional<int> tab;
};

double OpenListAndSave(const List& list, int count)
{
    Json elements = Json::array();
    for (int i = 0; i < count; ++i)
        elements.push_back(list.element(i));
    Session session(DefaultPolicy().set(list.path, std::exchange(elements, {})));
    return Milliseconds([&] {
        Window dialog = session.page(list.page)[list.buttonId].open();
        if (list.tab)
            dialog.tab(*list.tab);
        OnUi([&] { Paint(dialog.handle()); });
        dialog.ok();
        OnUi([&] { session.pages[list.page]->Save(); });
    });
}

/// The page reads the text at the open and again at the save.
double OpenPackageAndSave(int sections)
{
    std::string text;
    for (int i = 0; i < sections; ++i)
        text += "[Section " + std::to_string(i) + "]\nkey=value\n";
    Package package(text);
    return Milliseconds([&] {
        package.page();
        package.apply();
    });
}

void PrintGrowth(const char* name, const std::function<double(int)>& measure)
{
    constexpr int rounds = 5;
    Times few, many;
    for (int round = 0; round < rounds; ++round) {
        few.push_back(measure(1'000));
        many.push_back(measure(10'000));
    }
    std::printf("%-28s %9.0f %10.0f %6.1f\n", name, Median(few), Median(many), Median(many) / Median(few));
}

void MeasureLists()
{
    const List lists[] = {
        {"Rules", Rules,
         [](int i) {
             Json rule = Rule("/Users/Shared/Project " + std::to_string(i), "Build output");
             rule.update({{"verdict_mask", "Tool.*"}, {"task_list", {"ods", "oas"}}});
             return rule;
         },
         ProtectionPage, IDC_CONFIGURE, std::nullopt},
        {"Trusted URLs", Urls, [](int i) { return Url("https://host" + std::to_string(i) + ".example/*"); }, WebPage,
         IDC_SETTINGS, 1},
        {"Addresses", Addresses, [](int i) { return Address(i << 8, 24); }, AttackPage, IDC_EXCLUSIONS, std::nullopt},
        {"Update sources", Sources,
         [](int i) {
             return Json{{"Version", 1},
                         {"type", 3},
                         {"diffsRelativePath", ""},
                         {"url", "https://mirror" + std::to_string(i) + ".example/updates"},
                         {"isEnabled", true},
                         {"useProxy", true}};
         },
         UpdatePage, IDC_SETTINGS, 0},
    };
    std::printf("\n%-28s %9s %10s %6s\n", "Opening, listing, saving", "1,000, ms", "10,000, ms", "ratio");
    for (const List& list : lists)
        PrintGrowth(list.name, [&](int count) { return OpenListAndSave(list, count); });
    PrintGrowth("Package sections", OpenPackageAndSave);

    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("\nPeak memory: %zu MB\n", memory.PeakWorkingSetSize >> 20);
}

/// The memory that a list of numbers in a task's settings costs for each element, while the console holds the values
/// that it read, while the plug-in's page holds them too, and at the peak of the save. First in the program, so that
/// the peak is the save's.
void MeasureListMemory()
{
    constexpr int count = 200'000;
    Json numbers = Json::array();
    for (int i = 0; i < count; ++i)
        numbers.push_back(i);
    Stored task = DefaultTask("ods").set("ods/settings/List", numbers);
    console::ReplaceWholeFile("list.json", task.json.dump());
    numbers = task.json = {};

    const auto inUse = [] {
        PROCESS_MEMORY_COUNTERS memory{};
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        return std::pair(static_cast<double>(memory.WorkingSetSize), static_cast<double>(memory.PeakWorkingSetSize));
    };
    const double before = inUse().first;
    double read = 0, opened = 0, peak = 0;
    OnUi([&] {
        console::Document document = console::OpenTask(L"ods", "list.json");
        read = inUse().first;
        console::Editor editor(Plugin(), document);
        const Handle<HWND, DestroyWindow> parent(
            CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        editor.openPage(OnlyPage, parent.get());
        opened = inUse().first;
        editor.save();
        peak = inUse().second;
    });
    std::printf("\n%-28s %9s\n", "Memory of an element", "bytes");
    std::printf("%-28s %9.0f\n", "The console's values", (read - before) / count);
    std::printf("%-28s %9.0f\n", "With the page open", (opened - before) / count);
    std::printf("%-28s %9.0f\n\n", "At the peak of the save", (peak - before) / count);
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    StartUiThread();
    MeasureListMemory();
    MeasurePages();
    MeasureLists();
}
