// Reports of the SDK's errors where they are caught.
#pragma once

#include "common/Trace.h"

/// The place that a report names. It is a fixed label, which does not move when the source does.
struct ReportPlace {
    const char* file;
    int line;
};

/// Reports a caught error and takes its reference over. A null one is replaced by a general error.
inline InterfaceRef<QZERR::Error> HoldSdkError(QZERR::Error* caught, ReportPlace place)
{
    InterfaceRef<QZERR::Error> error(caught);
    QZERR::SayFailure(TraceDetail, caught, ProductId, place.file, place.line);
    if (!error)
        QZERR_CreateError(error.put(), QZERR::StandardModule, QZERR::General, place.file, place.line);
    return error;
}

[[noreturn]] inline void RethrowSdkError(InterfaceRef<QZERR::Error> error)
{
    throw error.detach();
}
