#include "pages/protection/PageObjectName.h"

#include "resources/dialogs/ScanScope.h"

PageObjectName::PageObjectName(const std::wstring& prompt, const std::wstring& helpTopic, const ScanObject& object,
                               HWND owner)
    : ModalDialog(IDD_OBJECT_NAME, CommonScope, helpTopic, owner, {IDC_OK, IDC_CANCEL}), prompt_(prompt),
      object_(object)
{
    EnableOkOnText(IDC_OBJECT_PATH);
    OnClicked({IDC_IS_FOLDER}, [this] { updateControls(); });
}

void PageObjectName::DoDataExchange(const CDataExchange& dx)
{
    DDX_Text(dx, IDC_OBJECT_PATH, object_.path);
    DDX_Check(dx, IDC_SUBFOLDERS, object_.Recursive);
    if (object_.isFolderOrFile()) {
        bool isFolder = object_.ObjectType == FolderObject;
        DDX_Check(dx, IDC_IS_FOLDER, isFolder);
        object_.ObjectType = isFolder ? FolderObject : FileObject;
    }
}

void PageObjectName::OnInitDialog()
{
    Control(IDC_OBJECT_PROMPT).SetText(prompt_);
    ShowControls({IDC_IS_FOLDER}, object_.isFolderOrFile());
    EnableControls({IDC_IS_FOLDER}, object_.isFolderOrFile());
    updateControls();
}

void PageObjectName::updateControls() const
{
    EnableControls({IDC_SUBFOLDERS}, !object_.isFolderOrFile() || IsChecked(IDC_IS_FOLDER));
}
