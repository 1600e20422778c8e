// Inside the SDK library: the base of its objects, which keeps count of them.
#pragma once

#include "platform/sdk/Base.h"

extern long liveObjects;

template <class Interface>
class SdkObject : public QZSTD::QZBaseImpl<Interface> {
public:
    SdkObject() { QZSTD_InterlockedIncrement(&liveObjects); }
    ~SdkObject() override { QZSTD_InterlockedDecrement(&liveObjects); }
};
