// The plug-in's pages for one document. A page is created when it is first asked for, and kept.
#pragma once

#include "platform/console/Document.h"

#include <optional>
#include <vector>

namespace console {

class Editor {
public:
    /// The document must outlive the editor.
    Editor(const PluginLibrary& plugin, Document& document);

    const Document& document() const { return document_; }
    QZPlugin::IQZConfigurator& configurator() const { return *configurator_; }
    std::size_t pageCount() const { return pages_.size(); }

    /// Null for a page that has not been created.
    QZPlugin::IQZConfiguratorPage* page(std::size_t index) const { return pages_.at(index).get(); }
    QZPlugin::IQZConfiguratorPage& openPage(std::size_t index, HWND parent);

    /// The first page that refuses what it holds. It has told the user why.
    std::optional<std::size_t> findInvalidPage() const;

    /// Has every created page save, and then replaces the file.
    void save() const;

private:
    std::wstring describe(std::size_t index) const;

    Document& document_;
    InterfaceRef<QZPlugin::IQZConfigurator> configurator_;
    std::vector<InterfaceRef<QZPlugin::IQZConfiguratorPage>> pages_;
};

} // namespace console
