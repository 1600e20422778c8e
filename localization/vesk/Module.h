// Loads a module of the component framework and creates its root object.
#pragma once

#include "localization/vesk/Object.h"
#include "platform/ui/Handle.h"

#include <string>

namespace vesk {

/// The file of a module that is named without its extension.
std::wstring MakeModulePath(const std::wstring& name);

/// Loads the module into `module`, unless that holds it already. `name` must be a full path: a bare name would be
/// looked for along the search path.
result_t LoadModuleAndCreateInstanceDirect(ModuleHandle& module, const std::wstring& name, IServiceLocator* services,
                                           iid_t classId, void** object);

/// The same, with a failure thrown as an InvalidResultException. The caller owns the object's reference.
void* CreateModuleInstance(ModuleHandle& module, const std::wstring& name, IServiceLocator* services, iid_t classId);

} // namespace vesk
