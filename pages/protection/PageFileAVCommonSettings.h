// The file types, the optimisation and the compound files of file threat protection.
#pragma once

#include "controls/NumberEdit.h"
#include "controls/SheetPage.h"
#include "pages/protection/FileAVSettingsData.h"

class PageFileAVCommonSettings final : public SheetPage {
public:
    explicit PageFileAVCommonSettings(const FileAVCommonData& data);

    const FileAVCommonData& getData() const { return data_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    bool OnKillActive() override;
    void updateCompoundControls() const;

    FileAVCommonData data_;
    NumberEdit postponeSize_;
    NumberEdit unpackSize_;
};
