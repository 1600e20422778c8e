// The library's entry point and its four exports.
#include "common/Trace.h"
#include "platform/ui/CWinApp.h"
#include "plugin/QVAccessor.h"
#include "plugin/QVCompatibilityInfo.h"
#include "plugin/QVContextMenuExtender.h"
#include "plugin/QVDefaultsProvider.h"
#include "plugin/QVDefaultsProvider2.h"

namespace {

// Ties start-up to the loading of the library: DllMain calls InitInstance on the single object
// below when the process attaches, and for other reasons does nothing.
class CCorvanePluginApp final : public CWinApp {
public:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        // The base's result is not passed on; FALSE from DllMain on attaching would make the
        // library fail to load.
        return TRUE;
    }
};

CCorvanePluginApp theApp;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    return reason == DLL_PROCESS_ATTACH ? theApp.InitInstance() : TRUE;
}

extern "C" void InitPlugin()
{
    Trace(TraceError, L"Initializing");
}

extern "C" void DeinitPlugin()
{
    Trace(TraceError, L"Deinitializing");
}

extern "C" QZPlugin::IQZAccessor* GetAccessor()
{
    // Built on the first call, so each later call returns the same pointer.
    static QVAccessor accessor;
    return &accessor;
}

extern "C" bool QueryPluginInterface(const char* name, QZSTD::QZBase** out)
{
    if (!out)
        return false;
    *out = nullptr;
    // A std::string_view must not be made from a null pointer.
    const std::string_view wanted = name ? name : "";
    if (wanted == QZPlugin::ICompatibilityInfo::name)
        *out = new QVCompatibilityInfo;
    else if (wanted == QZPlugin::IDefaultsProvider::name)
        *out = new QVDefaultsProvider;
    else if (wanted == QZPlugin::IDefaultsProvider2::name)
        *out = new QVDefaultsProvider2;
    else if (wanted == QZPlugin::IContextMenuExtender::name)
        *out = new QVContextMenuExtender;
    // An unknown name gives false with *out null. A known one gives a new object on each call, to
    // which nothing here keeps a pointer.
    return *out != nullptr;
}
