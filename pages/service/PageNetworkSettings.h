// The proxy server through which the product reaches the network.
#pragma once

#include "controls/SettingsPage.h"

class PageNetworkSettings final : public SettingsPage {
public:
    explicit PageNetworkSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;
    bool validate() override;

    void exchange(const SettingsExchange& product);
    void updateControls() const;
    template <class T>
    void reportIfChanged(const wchar_t* key, const T& shown) const;

    LockButton lock_;
};
