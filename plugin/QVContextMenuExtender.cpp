/*
 * Shows a device's recovery keys in a message box when the matching menu command arrives; a null
 * or different command does nothing. The device's parameters give its id, the key service returns
 * the records for that id, and each usable record adds one line to the text.
 */
#include "plugin/QVContextMenuExtender.h"

using namespace QZPAR;

namespace {

std::wstring GetDeviceRecoveryKey(const Params& record)
{
    const auto key = GetValue<BinaryValue>(record, L"dev_encFDEKey");
    const auto* bytes = static_cast<const signed char*>(key->GetValue());
    // Each byte becomes one wide character with no decoding, so 0x41 turns into "A". The length
    // comes from the value's size, so the bytes need no terminator.
    return {bytes, bytes + key->GetSize()};
}

std::wstring GetRecoveryKeysText(DeviceKeyService& service, const Params& device)
{
    InterfaceRef<ArrayValue> records;
    service.GetKeys(TextOf(*GetValue<StringValue>(device, L"dev_id")), records.put());
    std::wstring text;
    // When the service leaves the array empty the loop is skipped, and the box shows only its
    // heading.
    for (std::size_t i = 0; records && i < records->GetSize(); ++i) {
        const auto element = InterfaceRef<Value>::share(records->PeekAt(i));
        // Missing elements and those of another kind are passed over, so that they do not hide the
        // remaining keys. This check is also what makes the static_cast below valid.
        if (!element || element->GetType() != Value::PARAMS_T)
            continue;
        if (const auto record = InterfaceRef<Params>::share(static_cast<ParamsValue&>(*element).GetValue()))
            text += L"\r\n" + GetDeviceRecoveryKey(*record);
    }
    return text;
}

} // namespace

void QVContextMenuExtender::OnMenuCommand(HWND owner, const wchar_t* command)
{
    if (command && std::wstring_view(command) == L"FDE_Recovery_Key_Device")
        ShowRecoveryKeys(owner);
}

void QVContextMenuExtender::ShowRecoveryKeys(HWND owner) const
{
    const auto service = GetInterface<DeviceKeyService>(TVX_INTERFACE_KEY_SERVICE);
    const auto device = GetInterface<Params>(TVX_INTERFACE_DEVICE_PARAMS);
    const std::wstring text = L"Recovery key:" + GetRecoveryKeysText(*service, *device);
    MessageBoxW(owner, text.c_str(), L"Information", MB_OK);
}
