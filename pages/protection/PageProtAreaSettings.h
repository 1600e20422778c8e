// The list of objects that file protection or the scan task covers. Predefined areas can only be switched on and off.
#pragma once

#include "controls/ListEditor.h"
#include "controls/SheetPage.h"
#include "pages/protection/ScanObject.h"

class PageProtAreaSettings final : public ListEditor<SheetPage, ScanObject> {
public:
    /// The opener's localisation scope chooses the title, the prompt and the help topic.
    PageProtAreaSettings(const std::wstring& openerScope, const ScanObjects& objects);

    const ScanObjects& getScanObjects() const { return items_; }

private:
    void OnInitDialog() override;
    ListRow describe(const ScanObject& object) override;
    bool isFixed(const ScanObject& object) const override { return !object.isFolderOrFile(); }
    std::optional<ScanObject> edit(const ScanObject* original) override;

    std::wstring openerScope_;
};
