#include "platform/console/CommandLine.h"

#include <algorithm>
#include <vector>

namespace console {

const char* const Usage = R"(Usage: console [--trace LEVEL] [COMMAND]

  policy [FILE] [--template FILE] [--apply]    edit a policy (the default command)
  profile [FILE] [--template FILE] [--apply]   edit a policy profile
  task ID [FILE] [--apply]                     edit a task: oas, wm, ods, ids, updater or rollback
  package [FILE] [--apply]                     edit an installation package
  device FILE                                  show a device's recovery keys
  events                                       print the event list as JSON
  compatible VERSION                           exit with 0 if settings of that version are compatible

--apply opens every page, saves and exits, without a person. LEVEL is 0 to 5.
)";

namespace {

struct Syntax {
    std::wstring_view name;
    Command command;
    bool hasSubject;
    std::size_t fewestFiles;
    std::size_t mostFiles;
    bool takesApply;
    bool takesTemplate;
};

constexpr Syntax Commands[] = {
    {L"policy", Command::Policy, false, 0, 1, true, true},
    {L"profile", Command::Profile, false, 0, 1, true, true},
    {L"task", Command::Task, true, 0, 1, true, false},
    {L"package", Command::Package, false, 0, 1, true, false},
    {L"device", Command::Device, false, 1, 1, false, false},
    {L"events", Command::Events, false, 0, 0, false, false},
    {L"compatible", Command::Compatible, true, 0, 0, false, false},
};

/// Takes the options into `line`, and returns the other arguments; nothing for a bad option.
std::optional<std::vector<std::wstring>> TakeOptions(std::span<const wchar_t* const> arguments, CommandLine& line)
{
    std::vector<std::wstring> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view argument = arguments[i];
        const std::wstring_view next = i + 1 < arguments.size() ? arguments[i + 1] : L"";
        if (argument == L"--apply") {
            line.apply = true;
        } else if (argument == L"--template" && !next.empty() && !next.starts_with(L"--")) {
            line.templateFile = arguments[++i];
        } else if (argument == L"--trace" && next.size() == 1 && next[0] >= L'0' && next[0] <= L'5') {
            line.traceLevel = arguments[++i][0] - L'0';
        } else if (argument.empty() || argument.starts_with(L'-')) {
            return std::nullopt;
        } else {
            words.emplace_back(argument);
        }
    }
    return words;
}

} // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const wchar_t* const> arguments)
{
    CommandLine line;
    const auto words = TakeOptions(arguments, line);
    if (!words || words->empty())
        return words ? std::optional(line) : std::nullopt;

    const Syntax* syntax = std::ranges::find(Commands, words->front(), &Syntax::name);
    if (syntax == std::end(Commands) || (line.apply && !syntax->takesApply) ||
        (!line.templateFile.empty() && !syntax->takesTemplate))
        return std::nullopt;
    const std::size_t beforeFile = 1 + syntax->hasSubject;
    if (words->size() < beforeFile + syntax->fewestFiles || words->size() > beforeFile + syntax->mostFiles)
        return std::nullopt;
    line.command = syntax->command;
    if (syntax->hasSubject)
        line.subject = (*words)[1];
    if (words->size() > beforeFile)
        line.file = words->back();
    return line;
}

} // namespace console
