// Owns an array of texts that the SDK or the console filled.
#pragma once

#include "platform/sdk/Values.h"

[[noreturn]] inline void ThrowWstrArrayIndexError()
{
    constexpr int sourceLine = 293;
    QZERR_throwError(QZERR::StandardModule, QZERR::BadIndex, "qzstdutils", sourceLine);
}

class WstrArrayHolder {
public:
    WstrArrayHolder() = default;
    /// The names of a container.
    explicit WstrArrayHolder(const QZPAR::Params& params) { params.GetNames(put()); }
    WstrArrayHolder(const WstrArrayHolder&) = delete;
    WstrArrayHolder& operator=(const WstrArrayHolder&) = delete;
    ~WstrArrayHolder() { QZSTD_FreeArrayWSTR(array_); }

    /// Frees the texts and gives the array out to be filled.
    QZSTD::QVWSTRARR& put()
    {
        QZSTD_FreeArrayWSTR(array_);
        return array_;
    }

    std::size_t size() const { return array_.count; }
    const wchar_t* const* begin() const { return array_.texts; }
    const wchar_t* const* end() const { return array_.texts + array_.count; }

    const wchar_t* operator[](std::size_t index) const
    {
        if (index >= array_.count)
            ThrowWstrArrayIndexError();
        return array_.texts[index];
    }

private:
    QZSTD::QVWSTRARR array_;
};
