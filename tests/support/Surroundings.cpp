/*
 * Controls and observes what the tested code finds around it in the process. Traces are collected
 * through a sink into one list under a mutex, to be read or cleared by a test. The classes change
 * files, plug-in folders or the registry in their constructors and undo it in their destructors,
 * so their lifetime is the span of the change.
 */
#include "tests/support/Surroundings.h"

#include "platform/console/Files.h"

#include <mutex>

namespace fs = std::filesystem;

namespace rig {
namespace {

const fs::path Workshop = L"workshop";

// Guards the list below, since the sink runs on whichever thread writes a trace.
std::mutex traceMutex;
std::vector<std::pair<int, std::string>> traces;

} // namespace

std::wstring Wide(const std::string& text)
{
    return QZSTD::DecodeUtf8(text).value();
}

std::string Narrow(const std::wstring& text)
{
    return console::Printable(text);
}

void RecordTraces()
{
    constexpr int everyLevel = 5;
    QZSTD::SetTraceSink(
        [](int level, const wchar_t*, const wchar_t* text) {
            const std::lock_guard lock(traceMutex);
            traces.emplace_back(level, Narrow(text));
        },
        everyLevel);
}

void ClearTraces()
{
    const std::lock_guard lock(traceMutex);
    traces.clear();
}

std::vector<std::string> Traces(int level)
{
    const std::lock_guard lock(traceMutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, text] : traces) {
        if (level == 0 || lineLevel == level)
            lines.push_back(text);
    }
    return lines;
}

std::string FailureOf(const std::function<void()>& work)
{
    try {
        work();
        return {};
    } catch (...) {
        return Narrow(QZSTD::ConsumeFailure(std::current_exception()));
    }
}

const console::PluginLibrary& Plugin()
{
    // Allocated and not deleted, so no destructor unloads the library while the process is
    // shutting down.
    static const auto* const library = new console::PluginLibrary(console::ProgramFolder());
    return *library;
}

ChangedFile::ChangedFile(const fs::path& name, const std::optional<std::string>& content)
    : file_(console::ProgramFolder() / name)
{
    // Stays empty when there was no file, and the destructor then removes whatever was put there.
    if (fs::exists(file_))
        original_ = console::ReadWholeFile(file_);
    put(content);
}

ChangedFile::~ChangedFile()
{
    put(original_);
}

void ChangedFile::put(const std::optional<std::string>& content) const
{
    fs::create_directories(file_.parent_path());
    if (content)
        console::ReplaceWholeFile(file_, *content);
    else
        fs::remove(file_);
}

// The C runtime cannot list a folder with a very long path, so the copy is made and removed under a short name.
PluginCopy::PluginCopy(const fs::path& name) : folder(console::ProgramFolder() / name)
{
    fs::create_directory(Workshop);
    for (const wchar_t* file : {L"corvane_plugin.dll", L"localization_manager.dll", L"plugin.xml", L"profile.xml",
                                L"events.xml", L"enums.jsn", L"helpmap.xml", L"loc"})
        fs::copy(console::ProgramFolder() / file, Workshop / file, fs::copy_options::recursive);
    // Only the parent is made, because the rename itself brings the last folder into being.
    fs::create_directories(folder.parent_path());
    fs::rename(Workshop, folder);
}

PluginCopy::~PluginCopy()
{
    // Back to the short name first, so that the removal can list the folder. A DLL loaded from the
    // copy must be unloaded by now: Windows does not delete a loaded one, and an exception leaving
    // a destructor ends the program.
    fs::rename(folder, Workshop);
    fs::remove_all(Workshop);
}

UiLanguage::UiLanguage(const std::wstring& code)
    : path_(L"Software\\CorvaneTest" + std::to_wstring(GetCurrentProcessId()))
{
    HKEY created = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, path_.c_str(), &created);
    const Handle<HKEY, RegCloseKey> root(created);
    // The size is in bytes and includes the terminating null: "de" takes (2 + 1) * 2 = 6.
    RegSetKeyValueW(created, LR"(SOFTWARE\Velmora\Components\34\Products\DADARA10\10.2.0.0)", L"Localization", REG_SZ,
                    code.c_str(), (code.size() + 1) * sizeof(wchar_t));
    // From here on this process finds the temporary key wherever it opens HKEY_LOCAL_MACHINE. The
    // system keeps its own reference, so the handle may be closed.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, created);
}

UiLanguage::~UiLanguage()
{
    // The redirection ends before the key behind it is deleted.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

} // namespace rig
