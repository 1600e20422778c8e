// The console: loads the plug-in that lies beside it, and runs one command.
#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleWindow.h"
#include "platform/console/Device.h"
#include "platform/console/Files.h"
#include "platform/console/Unattended.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <new>

using namespace console;
namespace fs = std::filesystem;

namespace {

enum ExitCode : int { Success = 0, Failure = 1, BadUsage = 2 };

/// Address space that is kept free until an allocation fails. A 32-bit program under Wine whose heap has filled it
/// ends as the failure is thrown, without a line and with any exit code; with this room, it unwinds and reports.
constexpr std::size_t SpareBytes = 32 << 20;
void* spare = nullptr;

struct OutOfMemory : std::bad_alloc {
    const char* what() const noexcept override { return "There is not enough memory"; }
};

void OnOutOfMemory()
{
    if (spare)
        VirtualFree(std::exchange(spare, nullptr), 0, MEM_RELEASE);
    throw OutOfMemory();
}

void Write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

/// Whether a character would break a line, speak to the terminal or change the order in which a line is shown: the
/// controls, the separators of lines and paragraphs, and those of the bidirectional text.
bool IsUnprintable(wchar_t character)
{
    return character < L' ' || (character >= L'\x7F' && character < L'\xA0') || character == L'\x061C' ||
           character == L'\x200E' || character == L'\x200F' || (character >= L'\x2028' && character <= L'\x202E') ||
           (character >= L'\x2066' && character <= L'\x2069');
}

/// Such characters are escaped, so that a stored name cannot change what the line says.
void WriteLine(std::wstring_view text)
{
    std::wstring line;
    for (const wchar_t character : text) {
        if (IsUnprintable(character)) {
            wchar_t escape[8];
            std::swprintf(escape, std::size(escape), character < 0x100 ? L"\\x%02X" : L"\\u%04X",
                          static_cast<unsigned>(character));
            line += escape;
        } else {
            line += character;
        }
    }
    Write(stderr, Printable(line) + '\n');
}

void WriteTrace(int level, const wchar_t* component, const wchar_t* text)
{
    WriteLine(L'[' + std::to_wstring(level) + L"] " + component + L": " + text);
}

void WriteFailure(const std::wstring& text)
{
    WriteLine(L"error: " + text);
}

/// The file of a command that names none.
fs::path DefaultFile(const std::wstring& name)
{
    const wchar_t* chosen = _wgetenv(L"CORVANE_VAR");
    const fs::path folder = chosen ? chosen : ProgramFolder() / L"var";
    fs::create_directories(folder);
    return folder / name;
}

Document OpenDocument(const PluginLibrary& plugin, const CommandLine& line)
{
    const auto file = [&](const std::wstring& name) { return line.file.empty() ? DefaultFile(name) : line.file; };
    switch (line.command) {
    case Command::Profile:
        return OpenPolicy(plugin, QZPlugin::ProfileConfigurator, file(L"profile.json"), line.templateFile);
    case Command::Task:
        return OpenTask(line.subject, file(L"task-" + line.subject + L".json"));
    case Command::Package:
        return OpenPackage(file(L"package.ini"));
    default:
        return OpenPolicy(plugin, QZPlugin::PolicyConfigurator, file(L"policy.json"), line.templateFile);
    }
}

bool Edit(const PluginLibrary& plugin, const CommandLine& line)
{
    Document document = OpenDocument(plugin, line);
    Editor editor(plugin, document);
    if (!line.apply)
        return ConsoleWindow(editor, WriteFailure).run();
    ApplyUnattended(editor);
    return true;
}

void ShowRecoveryKeys(const PluginLibrary& plugin, const fs::path& file)
{
    ConsoleServices services;
    ReadJsonFile(file,
                 [&](const QZPAR::Params& description) { InterfaceRef(new Device(description))->offerTo(services); });
    const auto menu = plugin.query<QZPlugin::IContextMenuExtender>();
    menu->SetInterfaces(&services);
    menu->OnMenuCommand(nullptr, L"FDE_Recovery_Key_Device");
}

void PrintEvents(const PluginLibrary& plugin)
{
    const auto events = QZPAR::MakeParams();
    plugin.accessor().GetEvents(events.get());
    if (!events->DoesExist(L"Events"))
        throw ConsoleError(L"The plug-in gave no event list");
    Write(stdout, ParamsToText(*events));
}

bool Run(const PluginLibrary& plugin, const CommandLine& line)
{
    switch (line.command) {
    case Command::Device:
        ShowRecoveryKeys(plugin, line.file);
        return true;
    case Command::Events:
        PrintEvents(plugin);
        return true;
    case Command::Compatible:
        return plugin.isCompatible(line.subject);
    default:
        return Edit(plugin, line);
    }
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    for (std::FILE* stream : {stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    const auto line = ParseCommandLine({arguments + 1, arguments + count});
    if (!line) {
        Write(stderr, Usage);
        return BadUsage;
    }
    if (line->needsPerson() && _wgetenv(L"CORVANE_HEADLESS")) {
        WriteFailure(L"This command shows a window, and there is no display");
        return Failure;
    }
    QZSTD::SetTraceSink(WriteTrace, line->traceLevel);
    // The plug-in shares the runtime, and so the handler.
    spare = VirtualAlloc(nullptr, SpareBytes, MEM_RESERVE, PAGE_NOACCESS);
    std::set_new_handler(OnOutOfMemory);
    CWinApp().InitInstance();

    // The plug-in stays loaded until its exception, whose code it holds, is gone.
    std::optional<PluginLibrary> plugin;
    try {
        return Run(plugin.emplace(ProgramFolder()), *line) ? Success : Failure;
    } catch (...) {
        const std::wstring text = QZSTD::ConsumeFailure(std::current_exception());
        WriteFailure(text);
        if (line->needsPerson())
            MessageBoxW(nullptr, text.c_str(), L"Corvane Console", MB_ICONERROR);
        return Failure;
    }
}
