#include "pages/service/QfxEulaProvider.h"

#include "common/Trace.h"
#include "localization/Localizer.h"

#include <richedit.h>

using localization_manager::IFileStream;

namespace plugin::wqt {
namespace {

DWORD CALLBACK ReadAgreement(DWORD_PTR stream, BYTE* buffer, LONG size, LONG* bytesRead)
{
    std::uint32_t count = 0;
    const vesk::result_t result = reinterpret_cast<IFileStream*>(stream)->Read(buffer, size, count);
    *bytesRead = count;
    return vesk::Failed(result) ? ERROR_READ_FAULT : ERROR_SUCCESS;
}

} // namespace

void qfx::GlobalQfxEulaProvider::putText(const WindowView& richEdit) const
{
    Localizer localizer(BuildLanguageContext());
    if (const auto stream = localizer.LocalizeFile(L"qfx", L"qfx.rtf")) {
        EDITSTREAM source{reinterpret_cast<DWORD_PTR>(stream.Get()), 0, ReadAgreement};
        richEdit.Send(EM_STREAMIN, SF_RTF, &source);
    }
}

std::unique_ptr<qfx::IQfxEulaProvider> utils::GetHqrwType()
{
    Trace(TraceError, L"plugin::wqt::utils::GetHqrwType Error: Interface TVX_INTERFACE_QFX_SETTINGS is not available");
    return std::make_unique<qfx::GlobalQfxEulaProvider>();
}

} // namespace plugin::wqt
