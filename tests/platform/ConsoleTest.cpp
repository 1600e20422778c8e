// The console: its command line, the program itself, and its window.
#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleIds.h"
#include "platform/console/ConsoleWindow.h"
#include "platform/console/Files.h"
#include "resources/dialogs/Proxy.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace console;
using namespace rig;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string PolicyText(const Stored& policy, const char* version = "10.2.0.0")
{
    return Json{{version, policy.json}}.dump(2) + '\n';
}

Stored ReadPolicy(const fs::path& file)
{
    return Json::parse(ReadWholeFile(file)).at("10.2.0.0");
}

struct Outcome {
    DWORD exitCode = STILL_ACTIVE;
    std::string output;
    std::string errors;
};

Outcome RunConsole(const std::wstring& arguments)
{
    using File = Handle<HANDLE, CloseHandle>;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const auto create = [&](const wchar_t* name) {
        return File(CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, CREATE_ALWAYS, 0,
                                nullptr));
    };
    const File output = create(L"output.txt");
    const File errors = create(L"errors.txt");
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.lpDesktop = const_cast<wchar_t*>(DesktopName());
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = output.get();
    start.hStdError = errors.get();
    std::wstring line = L"console.exe " + arguments;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &started))
        throw std::runtime_error("The console does not start");
    const File process(started.hProcess), thread(started.hThread);

    constexpr DWORD patience = 120'000;
    Outcome outcome;
    WaitForSingleObject(process.get(), patience);
    GetExitCodeProcess(process.get(), &outcome.exitCode);
    TerminateProcess(process.get(), 1);
    outcome.output = ReadWholeFile("output.txt");
    outcome.errors = ReadWholeFile("errors.txt");
    return outcome;
}

TEST(CommandLine, RefusesBadUsage)
{
    using Arguments = std::vector<const wchar_t*>;
    const Arguments bad[] = {
        {L"nonsense"},
        {L"task"},
        {L"device"},
        {L"compatible"},
        {L"events", L"x"},
        {L"events", L"--apply"},
        {L"policy", L"a", L"b"},
        {L"policy", L"--template"},
        {L"package", L"--template", L"t"},
        {L"--trace", L"x"},
        {L"--what"},
    };
    for (const Arguments& arguments : bad)
        EXPECT_FALSE(ParseCommandLine(arguments)) << Narrow(arguments.back());

    const auto task = ParseCommandLine(Arguments{L"--trace", L"4", L"task", L"ods", L"--apply", L"a b.json"});
    ASSERT_TRUE(task);
    EXPECT_EQ(std::tie(task->traceLevel, task->subject, task->file, task->apply),
              std::tuple(4, L"ods", L"a b.json", true));
    EXPECT_EQ(ParseCommandLine({})->command, Command::Policy);
}

TEST(ConsoleProgram, PrintsEventsAndAnswersWithItsExitCode)
{
    const Outcome events = RunConsole(L"events");
    EXPECT_EQ(events.exitCode, 0u);
    EXPECT_EQ(Json::parse(events.output).at("Events").at(0).at("Name"), "Threat detected");
    EXPECT_THAT(events.errors, HasSubstr("Initializing"));
    EXPECT_EQ(RunConsole(L"compatible 10.2.0.0").exitCode, 1u);
    EXPECT_EQ(RunConsole(L"compatible").exitCode, 2u);
}

TEST(ConsoleProgram, MakesAPolicyFromATemplate)
{
    Json rule = Rule("/build");
    rule["task_list"] = {"ods"};
    Stored current = DefaultPolicy().set(Proxy + "/ProxyPassword", "s3cret").set("ids/settings/BanTimeout", 5);
    current.set(Rules, Json::array({rule})).set(Ssl + "/decodeMode", 0).set(Notifications + "/CheckMail", true);
    // Padlocks as their pages keep them: notifications share theirs with the switch above them.
    current.lock(Scanner + "/detectTypeExcludeFilter", false).lock("Product/settings/BatterySafe");
    current.lock(Notifications).lock("Product/settings/EnableNotifications");

    // An earlier version kept the notifications and the decode mode elsewhere.
    Stored old = current;
    old.set("Product/NSettings", current.get(Notifications)).lock("Product/NSettings").set(Notifications, nullptr);
    old.set("traffic_processing.traffic_monitor.TcpInterceptor", nullptr).set("mc_tm", {{"DecodeSSL", false}});
    old.set("Product/settings/a\r\nb\x1B[31m", 1); // traced as it is left out
    const ChangedFile source("old.json", PolicyText(old, "10.1.0.0")), target(L"new é.json", std::nullopt);
    const Outcome outcome = RunConsole(L"--trace 5 policy \"new é.json\" --template old.json --apply");
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, Not(HasSubstr("s3cret")));
    EXPECT_THAT(outcome.errors, HasSubstr(R"(The template's setting "a\x0D\x0Ab\x1B[31m" has no default)"));
    EXPECT_EQ(Difference(current, ReadPolicy(L"new é.json")), "");
}

/// What the console writes before it replaces a file, in the current folder.
std::vector<fs::path> Drafts()
{
    std::vector<fs::path> drafts;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".tmp")
            drafts.push_back(entry.path().filename());
    return drafts;
}

TEST(ConsoleProgram, LeavesAFileThatItCannotApplyAsItWas)
{
    const struct {
        std::string content;
        const char* error;
        DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    } cases[] = {
        {PolicyText(DefaultPolicy()).substr(0, 900), "error: bad.json: parse error at line"},
        {PolicyText(DefaultPolicy().set(Proxy + "/ProxyPort", 0)), "error: bad.json: The port of the proxy server"},
        {PolicyText(DefaultPolicy().set("ids/enabled", nullptr)), "\"Network Attack Blocker\" cannot be opened"},
        // The update page would switch the updater on.
        {PolicyText(DefaultPolicy().set("Updater/enabled", false)),
         "error: bad.json: cannot be written, since it is read-only", FILE_ATTRIBUTE_READONLY},
        {PolicyText(DefaultPolicy().set("oas/settings/<xmlattr>", 7)), "The setting \"<xmlattr>\" in \"oas\""},
        {PolicyText(DefaultPolicy().set("oas/settings/$type", 7)),
         "settings/QZPRSS_Val/$type: \"$type\" holds the type"},
        {PolicyText(DefaultPolicy().set("oas/settings/a\rerror: forged\n\x1B]0;title\x07\xC2\x9B", Typed(3, 1))),
         "settings/QZPRSS_Val/a\\x0Derror: forged\\x0A\\x1B]0;title\\x07\\x9B/QZPRSS_Val: \"$type\" must be"},
        // Separators of lines and paragraphs, and the controls of bidirectional text.
        {PolicyText(DefaultPolicy().set("oas/settings/a\u2028b\u2029c\u202Ed\u2066e\u200Ff", Typed(3, 1))),
         R"(settings/QZPRSS_Val/a\u2028b\u2029c\u202Ed\u2066e\u200Ff/QZPRSS_Val: "$type" must be)"},
        // A null character neither ends the line nor hides its reason.
        {PolicyText(DefaultPolicy().set(std::string("oas/settings/a\0b", 16), 1)),
         R"(settings/QZPRSS_Val/a\x00b: a text without null characters is expected)"},
        {R"({"10.2.0.0": {"Prod\u0000uct": {}}})", R"(at /10.2.0.0/Prod\x00uct: a text without null characters)"},
        // Either would lose a part of the file at the save.
        {R"({"10.2.0.0": {"Product": {}, "Product": {}}})", "at /10.2.0.0/Product: the name is given twice"},
        {PolicyText(DefaultPolicy()) + '\0' + PolicyText({}), "a null character is not allowed"},
    };
    for (const auto& [content, error, attributes] : cases) {
        const ChangedFile file("bad.json", content);
        SetFileAttributesW(L"bad.json", attributes);
        const Outcome outcome = RunConsole(L"policy bad.json --apply");
        SetFileAttributesW(L"bad.json", FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(outcome.exitCode, 1u);
        EXPECT_THAT(outcome.errors, HasSubstr(error));
        // One line of each, whatever the names in it hold.
        EXPECT_EQ(std::ranges::count_if(outcome.errors, [](unsigned char c) { return c < ' ' && c != '\n'; }), 0);
        for (const char* unprintable : {"\xC2\x9B", "\u2028", "\u202E", "\u200F"})
            EXPECT_THAT(outcome.errors, Not(HasSubstr(unprintable)));
        std::istringstream lines(outcome.errors);
        int failures = 0;
        for (std::string line; std::getline(lines, line);) {
            failures += line.starts_with("error: ");
            EXPECT_TRUE(line.starts_with("error: ") || line.starts_with('[')) << line;
        }
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(ReadWholeFile("bad.json"), content);
        EXPECT_THAT(Drafts(), testing::IsEmpty());
    }

    const Outcome gone = RunConsole(L"policy gone\\new.json --apply");
    EXPECT_EQ(gone.exitCode, 1u);
    EXPECT_THAT(gone.errors, HasSubstr("error: gone\\new.json: cannot be written"));
    EXPECT_FALSE(fs::exists("gone"));
}

TEST(ConsoleFiles, StayAsTheyWereWhenTheirWriterFails)
{
    const ChangedFile file("kept.json", "before");
    const auto failing = [](TextSink& sink) {
        sink.write(std::string(1 << 20, 'x'));
        throw std::bad_alloc();
    };
    EXPECT_THAT(FailureOf([&] { ReplaceWholeFile("kept.json", failing); }), HasSubstr("kept.json: "));
    EXPECT_EQ(ReadWholeFile("kept.json"), "before");
    EXPECT_THAT(Drafts(), testing::IsEmpty());
}

// A 32-bit program fills its address space with these; a 64-bit one would take the memory of the machine.
#ifndef _WIN64
/// A scan task whose settings hold a list of zeros.
std::string TaskWithList(int count)
{
    std::string numbers = "[0";
    for (int i = 1; i < count; ++i)
        numbers += ",0";
    std::string text = DefaultTask("ods").set("ods/settings/List", "numbers").json.dump();
    return text.replace(text.find(R"("numbers")"), 9, numbers + ']');
}

TEST(ConsoleProgram, EndsWithALineWhenMemoryRunsOut)
{
    // The save needs more than the opening: the plug-in makes the console's values anew beside its own.
    const std::pair<int, const char*> cases[] = {
        {4'000'000, "error: large.json: the page \"Scan\" cannot be opened: There is not enough memory"},
        {3'120'000, "error: large.json: the page \"Scan\" cannot be saved: There is not enough memory"},
    };
    for (const auto& [count, error] : cases) {
        const std::string text = TaskWithList(count);
        const ChangedFile file("large.json", text);
        const Outcome outcome = RunConsole(L"task ods large.json --apply");
        EXPECT_EQ(outcome.exitCode, 1u);
        EXPECT_THAT(outcome.errors, HasSubstr(error));
        EXPECT_EQ(ReadWholeFile("large.json"), text);
        EXPECT_THAT(Drafts(), testing::IsEmpty());
    }
}

TEST(ConsoleProgram, SavesAListThatItCouldOpen)
{
    constexpr int count = 2'800'000;
    const ChangedFile file("large.json", TaskWithList(count));
    const Outcome outcome = RunConsole(L"task ods large.json --apply");
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_THAT(outcome.errors, Not(HasSubstr("error")));
    EXPECT_EQ(Json::parse(ReadWholeFile("large.json")).at("settings").at("List"), Json(std::vector(count, 0)));
}
#endif

TEST(ConsoleProgram, KeepsEachStoredNameAsItIs)
{
    // File protection compares these settings with the presets of its levels.
    Stored policy = DefaultPolicy().set("oas/settings/.", 1).set("oas/settings/a.b", {{"c.d", 2}});
    policy.set("oas/settings/<b", 3).set("oas/settings/b>", 4);
    policy.json["QZPRSS_TASKS_POLICY"]["QZPRSS_Val"]["oas"]["QZPRSS_Val"]["settings"]["QZPRSS_Val"][""] = Wrap(5);
    const std::string unindented = Json{{"10.2.0.0", policy.json}}.dump();
    const ChangedFile file("names.json", unindented);
    const Outcome outcome = RunConsole(L"policy names.json --apply");
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_THAT(outcome.errors, HasSubstr("Deinitializing"));
    EXPECT_NE(ReadWholeFile("names.json"), unindented);
    EXPECT_EQ(Difference(policy, ReadPolicy("names.json")), "");
}

TEST(ConsoleProgram, AppliesAPackageAndKeepsTheKeysOfOthers)
{
    const ChangedFile file("package.ini", "[Other]\r\nname = é\r\n[Packages]\r\nGUI=false\r\n");
    const Outcome outcome = RunConsole(L"package package.ini --apply");
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(ReadWholeFile("package.ini"), "[Other]\nname=é\n[Packages]\nGUI=0\nVirusScan=1\nConnector=1\nFileAV=1\n"
                                            "WebAV=1\nIDS=1\n[QFX]\nQfxCheck=0\n");
}

/// The console's window over a policy file, running in this process.
class RunningConsole {
public:
    explicit RunningConsole(const Stored& policy) : file_("policy.json", PolicyText(policy))
    {
        running_ = Start([] {
            Document document = OpenPolicy(Plugin(), QZPlugin::PolicyConfigurator, "policy.json", {});
            Editor editor(Plugin(), document);
            ConsoleWindow(editor, [](const std::wstring&) {}).run();
        });
        Settle();
        window = FindWindowW(L"CorvaneConsole", nullptr);
    }

    ~RunningConsole()
    {
        while (window.isOpen() && !window.enabled())
            Front().cancel();
        if (window.isOpen())
            window[IDCANCEL].click();
        Finish(std::move(running_));
    }

    void goTo(PageIndex page) const
    {
        RECT row{};
        window[IDC_PAGE_LIST].view().Send(LB_GETITEMRECT, page, &row);
        window[IDC_PAGE_LIST].clickAt({row.left + 5, row.top + 5});
    }

    Window window;

private:
    ChangedFile file_;
    std::future<void> running_;
};

TEST(ConsoleWindow, AppliesOnlyWhatIsValid)
{
    const RunningConsole console(DefaultPolicy());
    const Window window = console.window;
    console.goTo(AttackPage); // which reports a change while it loads
    console.goTo(ProxyPage);
    EXPECT_EQ(window[IDC_SUBTITLE].text(), "Network settings");
    EXPECT_FALSE(window[IDC_APPLY].enabled());
    EXPECT_EQ(window[IDHELP].open().text(), "Corvane Help");
    Front().cancel();

    window[IDC_PROXY_CUSTOM].click();
    window[IDC_PROXY_PORT].type("65536");
    console.goTo(ReportPage);
    EXPECT_THAT(window[IDC_APPLY].open().dismiss(), HasSubstr("1 to 65535"));
    EXPECT_EQ(ReadPolicy("policy.json"), DefaultPolicy());

    window[IDC_PROXY_PORT].type("3128");
    window[IDC_APPLY].click();
    EXPECT_FALSE(window[IDC_APPLY].enabled());
    EXPECT_EQ(ReadPolicy("policy.json").get(Proxy + "/ProxyPort"), 3128);
}

TEST(ConsoleWindow, ShowsAFailureStaysUsableAndAsksBeforeClosing)
{
    const RunningConsole console(DefaultPolicy().set("wm/enabled", "perhaps"));
    const Window window = console.window;
    console.goTo(WebPage);
    EXPECT_THAT(Front().dismiss(), HasSubstr("\"enabled\""));

    console.goTo(ProxyPage);
    window[IDC_PROXY_LOCK].click();
    window.cancel();
    Front().dismiss(IDCANCEL);
    EXPECT_FALSE(ReadPolicy("policy.json").locked(Proxy));
    window.cancel();
    Front().dismiss(IDYES);
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(ReadPolicy("policy.json").locked(Proxy));
}

} // namespace
