// Where the text of the cloud service's agreement comes from.
#pragma once

#include "platform/ui/WindowView.h"

namespace plugin::wqt::qfx {

class IQfxEulaProvider {
public:
    virtual void putText(const WindowView& richEdit) const = 0;
    virtual ~IQfxEulaProvider() = default;
};

/// Streams "qfx.rtf" from the localisation module. Without that file the control stays empty.
class GlobalQfxEulaProvider final : public IQfxEulaProvider {
public:
    void putText(const WindowView& richEdit) const override;
};

} // namespace plugin::wqt::qfx

namespace plugin::wqt::utils {

std::unique_ptr<qfx::IQfxEulaProvider> GetHqrwType();

} // namespace plugin::wqt::utils
