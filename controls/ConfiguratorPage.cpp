#include "controls/ConfiguratorPage.h"

#include "platform/ui/FailureScope.h"
#include "settings/Error.h"

namespace plugin {

void ConfiguratorPage::open(HWND parent)
{
    parent_ = parent;
    if (!createWindow(parent))
        return;
    FailureScope::Run([this] { loadDataToUI(*manager_); });
    loaded_ = true;
}

void ConfiguratorPage::Save()
{
    if (!isOpen())
        throw Error(L"The page is not open, so its settings cannot be saved");
    FailureScope::Run([this] { saveDataFromUI(*manager_); });
}

} // namespace plugin
