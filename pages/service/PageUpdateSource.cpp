#include "pages/service/PageUpdateSource.h"

#include "pages/service/PageUpdateSourceEditor.h"

PageUpdateSource::PageUpdateSource(const UpdateSourcesData& data)
    : ListEditor({},
                 {.listId = IDC_SOURCE_LIST,
                  .duplicateMessageKey = L"$this_item_allready_exist$",
                  .tick = &UpdateSourceRow::isEnabled,
                  .selectsAddedItem = true},
                 IDD_UPDATE_SOURCES, L"update", L"$update_source$", L"updater_source")
{
    items_.push_back({localize(L"$corvane$"), data.adminServer, true});
    items_.push_back({localize(L"$official_tvx$"), data.officialServers, true});
    for (const UpdateSource& source : data.sources)
        items_.push_back({source.url, source.isEnabled, false});
}

UpdateSourcesData PageUpdateSource::getSources() const
{
    UpdateSourcesData data{.adminServer = items_[0].isEnabled, .officialServers = items_[1].isEnabled, .sources = {}};
    for (const UpdateSourceRow& row : items_) {
        if (!row.builtIn)
            data.sources.push_back({row.text, row.isEnabled});
    }
    return data;
}

void PageUpdateSource::OnInitDialog()
{
    initList();
    fillList();
}

std::optional<UpdateSourceRow> PageUpdateSource::edit(const UpdateSourceRow* original)
{
    const UpdateSourceRow start = original ? *original : UpdateSourceRow{{}, true, false};
    PageUpdateSourceEditor dialog(start.text, window_);
    return runEditor(
        dialog,
        [&](auto&) {
            return UpdateSourceRow{dialog.getUrl(), start.isEnabled, false};
        },
        original);
}
