#include "platform/sdk/Errors.h"

#include "platform/sdk/SdkObject.h"

#include <string>

namespace {

const wchar_t* UsualWording(int code)
{
    switch (code) {
    case QZERR::AlreadyExists:
        return L"Object already exists";
    case QZERR::NotFound:
        return L"Object not found";
    case QZERR::WrongType:
        return L"Value of the wrong type";
    case QZERR::BadArgument:
        return L"Invalid argument";
    case QZERR::BadIndex:
        return L"Index out of range";
    case QZERR::Unavailable:
        return L"Resource is unavailable";
    default:
        return L"Operation failed";
    }
}

class ErrorImpl final : public SdkObject<QZERR::Error> {
public:
    ErrorImpl(const wchar_t* module, int code, const char* file, int line, const wchar_t* text, const wchar_t* detail)
        : module_(module), code_(code), file_(file), line_(line), detail_(detail ? detail : L""),
          message_(text ? text : UsualWording(code))
    {
        if (!detail_.empty())
            message_ += L": " + detail_;
    }

    const wchar_t* GetModuleName() const override { return module_.c_str(); }
    int GetId() const override { return code_; }
    const char* GetFileName() const override { return file_.c_str(); }
    int GetLine() const override { return line_; }
    const wchar_t* GetDetail() const override { return detail_.c_str(); }
    const wchar_t* GetMsg() const override { return message_.c_str(); }

private:
    std::wstring module_;
    int code_;
    std::string file_;
    int line_;
    std::wstring detail_;
    std::wstring message_;
};

} // namespace

void QZERR::SayFailure(int level, const Error* error, const wchar_t* component, const char* file, int line)
{
    QZSTD::Trace(level, component, L"Error %d caught at %s:%d: %ls", error ? error->GetId() : 0, file, line,
                 error ? error->GetMsg() : L"no error object");
}

void QZERR_CreateError(QZERR::Error** error, const wchar_t* module, int code, const char* file, int line,
                       const wchar_t* text, const wchar_t* detail)
{
    *error = new ErrorImpl(module, code, file, line, text, detail);
}

void QZERR_throwError(const wchar_t* module, int code, const char* file, int line, const wchar_t* text,
                      const wchar_t* detail)
{
    QZERR::Error* error = nullptr;
    QZERR_CreateError(&error, module, code, file, line, text, detail);
    throw error;
}
