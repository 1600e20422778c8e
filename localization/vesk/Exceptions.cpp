#include "localization/vesk/Exceptions.h"

#include "localization/vesk/Conversions.h"

#include <cwchar>

namespace vesk {

Exception::Exception(const char* file, int line, const wstring_t& message, const Exception* inner)
    : file_(file), line_(line), message_(message), inner_(inner ? inner->Clone() : nullptr)
{
}

Exception::Exception(const Exception& other) : Exception(other.file_, other.line_, other.message_, other.inner_.get())
{
}

wstring_t ResultCodeException::Description() const
{
    std::wstring text = VeskToStdWString(Exception::Description());
    if (!text.empty())
        text += L": ";
    wchar_t code[16];
    std::swprintf(code, std::size(code), L"0x%08x", static_cast<unsigned>(result_));
    const wchar_t* name = IsPlatformResult(result_) ? PlatformResultCodeName(result_) : ResultCodeName(result_);
    return StdToVeskWString(text + code + L" (" + name + L")");
}

} // namespace vesk
