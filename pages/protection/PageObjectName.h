// Takes the path of one object. For a folder or a file it also asks which of the two it is.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/protection/ScanObject.h"

class PageObjectName final : public ModalDialog {
public:
    PageObjectName(const std::wstring& prompt, const std::wstring& helpTopic, const ScanObject& object, HWND owner);

    const ScanObject& getScanObject() const { return object_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void updateControls() const;

    std::wstring prompt_;
    ScanObject object_;
};
