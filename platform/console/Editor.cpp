/*
 * Drives the plug-in's configurator for one document. The constructor hands over the document's
 * services and learns the number of pages, which start as empty slots that openPage fills on
 * demand. Validation and saving pass over the empty slots, and saving ends by writing out the
 * storage that the pages share.
 */
#include "platform/console/Editor.h"

#include "platform/console/Files.h"

namespace console {

Editor::Editor(const PluginLibrary& plugin, Document& document)
    : document_(document),
      configurator_(plugin.accessor().CreateConfigurator(document.type, 0, document.taskId.c_str()))
{
    if (!configurator_)
        throw ConsoleError(L"The plug-in cannot edit this kind of settings");
    configurator_->SetInterfaces(&document.services);
    pages_.resize(configurator_->GetPagesCount());
    if (pages_.empty())
        throw ConsoleError(L"The plug-in has no pages for the task \"" + document.taskId + L'"');
    if (document.needsDefaults)
        configurator_->OnDefaultsUsed();
}

QZPlugin::IQZConfiguratorPage& Editor::openPage(std::size_t index, HWND parent)
{
    // page() checks the range, so an index past the last page throws here, before the unchecked
    // uses of pages_[index] below.
    if (!page(index)) {
        auto created = WithContext(describe(index) + L" cannot be opened",
                                   [&] { return configurator_->CreatePage(parent, index); });
        if (!created || !created->GetWindowHandle())
            throw ConsoleError(describe(index) + L" has no window");
        // Stored only once it has a window, so a page that failed is created anew at the next
        // call.
        pages_[index] = created;
    }
    return *pages_[index];
}

std::optional<std::size_t> Editor::findInvalidPage() const
{
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (pages_[index] && !pages_[index]->Validate())
            return index;
    }
    return std::nullopt;
}

void Editor::save() const
{
    // A page that throws ends the save before the file is touched, though earlier pages have
    // already saved.
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (pages_[index])
            WithContext(describe(index) + L" cannot be saved", [&] { pages_[index]->Save(); });
    }
    ReplaceWholeFile(document_.file, document_.write);
}

std::wstring Editor::describe(std::size_t index) const
{
    return document_.file.wstring() + L": the page \"" + configurator_->GetPageTitle(index) + L'"';
}

} // namespace console
