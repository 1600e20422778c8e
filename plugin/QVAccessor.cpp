/*
 * Creates configurators and supplies the event list for the console, catching every std::exception
 * so that it ends as a trace line: the caller then gets an empty configurator, or parameters to
 * which no events were added.
 */
#include "plugin/QVAccessor.h"

#include "common/DataFiles.h"
#include "common/Trace.h"
#include "plugin/QVConfigurator.h"
#include "settings/ParamsConversion.h"

InterfaceRef<QZPlugin::IQZConfigurator> QVAccessor::CreateConfigurator(int type, int, const wchar_t* taskId)
{
    try {
        // A null taskId becomes an empty string here, because a std::wstring must not be built
        // from a null pointer.
        return InterfaceRef(new QVConfigurator(type, taskId ? taskId : std::wstring()));
    } catch (const std::exception& error) {
        Trace(TraceError, L"Error while creating configurator: %ls", ErrorText(error));
        return {};
    }
}

void QVAccessor::GetEvents(QZPAR::Params* out)
{
    try {
        const auto events = TreeToValue(ReadXmlDataPart(L"events.xml", L"Events"), PlainMode, L"events");
        if (events->GetType() != ValueType::ARRAY_T)
            throw std::logic_error("Bad config file with events");
        out->AddValue(L"Events", events.get());
    } catch (const std::exception& error) {
        Trace(TraceError, L"Error while getting events: %ls", ErrorText(error));
    }
}
