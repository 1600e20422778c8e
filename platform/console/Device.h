// One managed device and the service that keeps its recovery keys.
#pragma once

#include "platform/console/ConsoleServices.h"
#include "platform/console/JsonValues.h"

namespace console {

class Device final : public QZSTD::QZBaseImpl<DeviceKeyService> {
public:
    /// From {"dev_id": "...", "keys": ["..."]}.
    explicit Device(const QZPAR::Params& description);

    /// As the key service, and as the device that the user has selected.
    void offerTo(ConsoleServices& services);

    void GetKeys(const wchar_t* deviceId, QZPAR::ArrayValue** keys) override;

private:
    std::wstring id_;
    std::vector<std::string> keys_;
};

} // namespace console
