#include "platform/console/Device.h"

using namespace QZPAR;

namespace console {

Device::Device(const Json& description)
{
    id_ = TextFromJson(RequireObject(description, "").value("dev_id", Json()), "/dev_id");
    const Json keys = description.value("keys", Json());
    if (!keys.is_array())
        FailAt("/keys", "an array is expected");
    for (const Json& key : keys) {
        if (!key.is_string())
            FailAt("/keys/" + std::to_string(keys_.size()), "a text is expected");
        keys_.push_back(key);
    }
}

void Device::offerTo(ConsoleServices& services)
{
    const auto params = MakeParams();
    params->AddValue(L"dev_id", MakeValue<StringValue>(*MakeFactory(), id_.c_str()).get());
    services.offer(TVX_INTERFACE_DEVICE_PARAMS, params.get());
    services.offer(TVX_INTERFACE_KEY_SERVICE, this);
}

void Device::GetKeys(const wchar_t* deviceId, ArrayValue** keys)
{
    const auto factory = MakeFactory();
    auto records = MakeArray(*factory, deviceId == id_ ? keys_.size() : 0);
    for (std::size_t i = 0; i < records->GetSize(); ++i) {
        InterfaceRef<BinaryValue> key;
        CreateValue({keys_[i].data(), keys_[i].size()}, key.put());
        const auto record = MakeParams();
        record->AddValue(L"dev_encFDEKey", key.get());
        records->SetAt(i, MakeValue<ParamsValue>(*factory, record.get()).get());
    }
    *keys = records.detach();
}

} // namespace console
