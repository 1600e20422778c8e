// Reference counting, tracing and the small value types of the console SDK.
#pragma once

#include <cstddef>

#ifdef QZCSSTD_BUILD
#define QZCSSTD_API __declspec(dllexport)
#else
#define QZCSSTD_API __declspec(dllimport)
#endif

QZCSSTD_API long QZSTD_InterlockedIncrement(long* value);
QZCSSTD_API long QZSTD_InterlockedDecrement(long* value);

/// How many of the SDK's containers, values, factories, errors and text arrays exist now.
QZCSSTD_API long QZSTD_CountLiveObjects();

namespace QZSTD {

// Where an interface has its destructor among its slots differs, so the bases declare no virtual one.
class QZBase {
public:
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    ~QZBase() = default;
};

class QZBaseQI : public QZBase {
public:
    virtual bool QueryInterface(const char* name, void** object) = 0;

protected:
    ~QZBaseQI() = default;
};

/// Counts the references of an implementation of `Interface`, starting at one.
template <class Interface>
class QZBaseImpl : public Interface {
public:
    QZBaseImpl() = default;
    QZBaseImpl(const QZBaseImpl&) = delete;
    QZBaseImpl& operator=(const QZBaseImpl&) = delete;
    virtual ~QZBaseImpl() = default;

    unsigned long AddRef() override { return QZSTD_InterlockedIncrement(&references_); }

    unsigned long Release() override
    {
        const long left = QZSTD_InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

private:
    long references_ = 1;
};

class MemoryChunk : public QZBase {
public:
    virtual const void* GetDataPtr() const = 0;
    virtual std::size_t GetDataSize() const = 0;

protected:
    ~MemoryChunk() = default;
};

/// Texts allocated by the SDK; QZSTD_FreeArrayWSTR frees them.
struct QVWSTRARR {
    wchar_t** texts = nullptr;
    std::size_t count = 0;
};

using TraceSink = void (*)(int level, const wchar_t* component, const wchar_t* text);

/// Lines up to `maxLevel` go to the sink. There is none at first.
QZCSSTD_API void SetTraceSink(TraceSink sink, int maxLevel);
QZCSSTD_API void Trace(int level, const wchar_t* component, const wchar_t* format, ...) noexcept;

} // namespace QZSTD

QZCSSTD_API void QZSTD_AllocArrayWSTR(const wchar_t* const* texts, std::size_t count, QZSTD::QVWSTRARR& array);
QZCSSTD_API void QZSTD_FreeArrayWSTR(QZSTD::QVWSTRARR& array);
