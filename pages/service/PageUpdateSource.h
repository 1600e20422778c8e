// The list of update sources. Its first two rows are the built-in ones.
#pragma once

#include "controls/ListEditor.h"
#include "controls/SheetPage.h"
#include "pages/service/UpdateSourcesData.h"

struct UpdateSourceRow {
    /// Two rows are the same source when they have the same address.
    bool operator==(const UpdateSourceRow& other) const { return builtIn == other.builtIn && text == other.text; }

    /// The address, or the name of a built-in source.
    std::wstring text;
    bool isEnabled;
    bool builtIn;
};

class PageUpdateSource final : public ListEditor<SheetPage, UpdateSourceRow> {
public:
    explicit PageUpdateSource(const UpdateSourcesData& data);

    UpdateSourcesData getSources() const;

private:
    void OnInitDialog() override;
    ListRow describe(const UpdateSourceRow& row) override { return {{row.text}}; }
    bool isFixed(const UpdateSourceRow& row) const override { return row.builtIn; }
    std::optional<UpdateSourceRow> edit(const UpdateSourceRow* original) override;
};
