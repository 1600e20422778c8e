#include "localization/vesk/Module.h"

#include "localization/vesk/Conversions.h"
#include "localization/vesk/Exceptions.h"

namespace vesk {
namespace {

bool IsFullPath(const std::wstring& path)
{
    return path.starts_with(LR"(\\)") || (path.size() > 2 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'));
}

} // namespace

std::wstring MakeModulePath(const std::wstring& name)
{
    return name + L".dll";
}

result_t LoadModuleAndCreateInstanceDirect(ModuleHandle& module, const std::wstring& name, IServiceLocator* services,
                                           iid_t classId, void** object)
{
    if (!module) {
        if (!IsFullPath(name))
            return ePathNotFound;
        module.reset(LoadLibraryW(MakeModulePath(name).c_str()));
        if (!module) {
            const DWORD error = GetLastError();
            return error == ERROR_MOD_NOT_FOUND ? eFileNotFound : ResultFromWin32Error(error);
        }
    }

    const auto getFactory = FindExport<GetObjectFactoryEntry>(module, "veskGetObjectFactory");
    if (!getFactory)
        return ResultFromWin32Error(GetLastError());
    ObjectHolder<IObjectFactory> factory;
    if (const result_t result = getFactory(services, IObjectFactory::iid, factory.Ref()); Failed(result))
        return result;
    return factory->CreateInstance(services, classId, object);
}

void* CreateModuleInstance(ModuleHandle& module, const std::wstring& name, IServiceLocator* services, iid_t classId)
{
    constexpr const char* sourceFile = "vesk/util/helpers/object_creation";
    constexpr int sourceLine = 91;
    constexpr const char* message =
        "'LoadModuleAndCreateInstanceDirect(module, moduleName, sl, clsid, object.Ref())' failed ";

    void* object = nullptr;
    if (const result_t result = LoadModuleAndCreateInstanceDirect(module, name, services, classId, &object);
        Failed(result))
        throw InvalidResultException(sourceFile, sourceLine, NarrowToVeskWString(message), result);
    return object;
}

} // namespace vesk
