#include "platform/console/Device.h"

#include "platform/sdk/Texts.h"

using namespace QZPAR;

namespace console {

namespace {

InterfaceRef<Value> Named(const Params& description, const wchar_t* name)
{
    InterfaceRef<Value> value;
    description.GetValueNoThrow(name, value.put());
    return value;
}

bool IsText(const Value* value)
{
    return value && value->GetType() == Value::STRING_T;
}

} // namespace

Device::Device(const Params& description)
{
    const auto id = Named(description, L"dev_id");
    if (!IsText(id.get()))
        FailAt("/dev_id", "a text is expected");
    id_ = TextOf(static_cast<const StringValue&>(*id));
    const auto keys = Named(description, L"keys");
    if (!keys || keys->GetType() != Value::ARRAY_T)
        FailAt("/keys", "an array is expected");
    const auto& array = static_cast<const ArrayValue&>(*keys);
    for (std::size_t i = 0; i < array.GetSize(); ++i) {
        if (!IsText(array.PeekAt(i)))
            FailAt("/keys/" + std::to_string(i), "a text is expected");
        keys_.push_back(QZSTD::EncodeUtf8(TextOf(static_cast<const StringValue&>(*array.PeekAt(i)))).value());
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
