#include "settings/ParamsIOFactory.h"

#include "common/Trace.h"
#include "settings/GroupParamsIO.h"
#include "settings/LocalPolicyParamsIO.h"
#include "settings/TaskParamsIO.h"

namespace {

[[noreturn]] void Refuse(const wchar_t* operation, const char* reason)
{
    Trace(TraceError, L"[`anonymous-namespace'::%ls]%s", operation, reason);
    throw std::runtime_error(reason);
}

/// An installation package has no sections.
class DummyParamsIO final : public ParamsIO {
public:
    using ParamsIO::ParamsIO;

    void init() override {}

    void saveParams(const std::wstring&) override
    {
        Refuse(L"DummyParamsIO::saveParams", "Usupported method PararamsIO::saveParams");
    }

    ParamsPtr loadParams(const std::wstring&) override
    {
        Refuse(L"DummyParamsIO::loadParams", "Usupported method PararamsIO::loadParams");
    }
};

} // namespace

std::unique_ptr<ParamsIO> ParamsIOFactory::Make(PluginInterfaces* provider, ParamsIOKind kind)
{
    if (!provider)
        Refuse(L"ParamsIOFactory::Make", "Plugin interfaces is not initialized");
    switch (kind) {
    case ParamsIOKind::LocalPolicy:
        return std::make_unique<LocalPolicyParamsIO>(*provider);
    case ParamsIOKind::GroupPolicy:
        return std::make_unique<GroupPolicyParamsIO>(*provider);
    case ParamsIOKind::Task:
        return std::make_unique<TaskParamsIO>(*provider);
    case ParamsIOKind::GroupProfile:
        return std::make_unique<GroupProfileParamsIO>(*provider);
    default:
        return std::make_unique<DummyParamsIO>(*provider);
    }
}

std::unique_ptr<ParamsIO> CreateParamsIO(PluginInterfaces* provider, ParamsIOKind kind, bool useDefaults)
{
    auto io = ParamsIOFactory::Make(provider, kind);
    if (useDefaults)
        io->initWithDefault();
    else
        io->init();
    return io;
}
