#include "pages/protection/PageProtAreaSettings.h"

#include "pages/protection/PageObjectName.h"
#include "platform/ui/Resources.h"
#include "resources/dialogs/ScanScope.h"

namespace {

constexpr int ImageSize = 16;
constexpr COLORREF Transparent = RGB(0, 0, 0);

/// The list's images, in order. A type that is not here has the first.
constexpr std::pair<int, int> TypeBitmaps[] = {
    {FolderObject, IDB_FOLDER},
    {DriveObject, IDB_HARD_DISK},
    {RemovableDrivesObject, IDB_REMOVABLE_DRIVE},
    {HardDrivesObject, IDB_HARD_DISK},
    {NetworkDrivesObject, IDB_NETWORK_DRIVE},
    {QuarantineObject, IDB_QUARANTINE},
};

int ObjectTypeIcon(int type)
{
    const auto* found = std::ranges::find(TypeBitmaps, type, &std::pair<int, int>::first);
    return found == std::end(TypeBitmaps) ? 0 : found - TypeBitmaps;
}

} // namespace

PageProtAreaSettings::PageProtAreaSettings(const std::wstring& openerScope, const ScanObjects& objects)
    : ListEditor(objects,
                 {.listId = IDC_SCOPE_LIST,
                  .duplicateMessageKey = L"$this_item_allready_exist$",
                  .tick = &ScanObject::Enabled,
                  .selectsAddedItem = true},
                 IDD_SCOPE, L"av", L"$protection_area$",
                 openerScope == L"vs" ? L"protection_scan_scope" : L"protection_scope"),
      openerScope_(openerScope)
{
    SetTitle(LocalizeWithFallback(openerScope, L"$protection_area$"));
}

void PageProtAreaSettings::OnInitDialog()
{
    anchor({{AnchorAll, {IDC_SCOPE_GROUP}}});
    initList();
    ImageListHandle images(ImageList_Create(ImageSize, ImageSize, ILC_COLOR24 | ILC_MASK, std::size(TypeBitmaps), 0));
    for (const auto& typeBitmap : TypeBitmaps)
        AddResourceBitmap(images.get(), typeBitmap.second, Transparent);
    list_.SetSmallImages(std::move(images));
    fillList();
}

ListRow PageProtAreaSettings::describe(const ScanObject& object)
{
    // Drives, folders and files show their path; every other area its name, or its number when it has none.
    std::wstring text = object.path;
    if (!object.isFolderOrFile() && object.ObjectType != DriveObject) {
        if (const wchar_t* name = ObjectTypeName(object.ObjectType))
            text = localize(name);
        else if (text.empty())
            text = std::to_wstring(object.ObjectType);
    }
    return {{text}, ObjectTypeIcon(object.ObjectType)};
}

std::optional<ScanObject> PageProtAreaSettings::edit(const ScanObject* original)
{
    PageObjectName dialog(LocalizeWithFallback(openerScope_, L"$add_to_protection_scope$"),
                          L"file_av_protection_scope_add",
                          original ? *original : ScanObject{.path = {}, .Enabled = true}, window_);
    return runEditor(dialog, &PageObjectName::getScanObject, original);
}
