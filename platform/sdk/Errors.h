// The SDK's errors. They are thrown as pointers, and whoever catches one owns a reference to it.
#pragma once

#include "platform/sdk/Base.h"

namespace QZERR {

enum Code : int {
    AlreadyExists = 1124,
    NotFound = 1125,
    WrongType = 1126,
    General = 1183,
    BadArgument = 1187,
    BadIndex = 1188,
    Unavailable = 1195,
};

inline constexpr const wchar_t* StandardModule = L"QZSTD";

class Error : public QZSTD::QZBase {
public:
    virtual const wchar_t* GetModuleName() const = 0;
    virtual int GetId() const = 0;
    virtual const char* GetFileName() const = 0;
    virtual int GetLine() const = 0;
    virtual const wchar_t* GetDetail() const = 0;
    virtual const wchar_t* GetMsg() const = 0;

protected:
    ~Error() = default;
};

/// Traces where `error`, which may be null, was caught.
QZCSSTD_API void SayFailure(int level, const Error* error, const wchar_t* component, const char* file, int line);

} // namespace QZERR

/// A null `text` stands for the usual wording of the code. `detail` names the argument or value at fault.
QZCSSTD_API void QZERR_CreateError(QZERR::Error** error, const wchar_t* module, int code, const char* file, int line,
                                   const wchar_t* text = nullptr, const wchar_t* detail = nullptr);

[[noreturn]] QZCSSTD_API void QZERR_throwError(const wchar_t* module, int code, const char* file, int line,
                                               const wchar_t* text = nullptr, const wchar_t* detail = nullptr);
