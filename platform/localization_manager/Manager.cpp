// The module's root object, its factory and the export that gives it.
#include "localization/Languages.h"
#include "platform/localization_manager/Scope.h"

namespace localization_manager {
namespace {

namespace fs = std::filesystem;

// Init has to give a root before OpenScope can work. Until then the path is empty and OpenScope
// returns eInvalidState.
class Manager final : public ModuleObject<ILocalizationManager> {
public:
    vesk::result_t Init(const vesk::wstring_t& root, const vesk::wstring_t&) override
    {
        return Guarded([&] {
            root_ = root.view();
            if (root_.empty())
                return vesk::eInvalidState;
            // A root without an "en" folder will do if it holds anything at all. For a missing
            // root is_empty throws, which Guarded turns into eUnspecified, the same result as for
            // an empty folder.
            return fs::is_directory(root_ / L"en") || !fs::is_empty(root_) ? vesk::sOK : vesk::eUnspecified;
        });
    }

    vesk::result_t OpenScope(const vesk::wstring_t& name, const LanguageContext* language, IParamResolver*,
                             IScope** scope) override
    {
        return Guarded([&] {
            if (root_.empty())
                return vesk::eInvalidState;
            if (!language || !scope)
                return vesk::eInvalidArgument;
            return Scope::Open(foldersOf(*language), name.view(), scope);
        });
    }

private:
    /// The region's folder, then its language's, then English.
    std::vector<fs::path> foldersOf(const LanguageContext& context) const
    {
        // Both id and region must match exactly, so an unknown region adds no folder and the
        // language's own entry comes first.
        const std::pair<int, std::string_view> wanted[] = {
            {context.languageId, context.region.view()}, {context.languageId, ""}, {EnglishId, ""}};
        std::vector<fs::path> folders;
        for (const auto& [id, region] : wanted) {
            for (const Language& language : Languages) {
                if (language.id == id && language.region == region)
                    folders.push_back(root_ / language.code);
            }
        }
        // An empty region makes the second wanted entry repeat the first, and English without a
        // region makes the third repeat the second. The repeats are neighbours, which is all that
        // unique removes.
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        return folders;
    }

    fs::path root_;
};

// The new manager's first reference passes to the caller, who has to release it. An unknown class
// leaves the output untouched.
class Factory final : public ModuleObject<vesk::IObjectFactory> {
public:
    vesk::result_t CreateInstance(vesk::IServiceLocator*, vesk::iid_t classId, void** object) override
    {
        return Guarded([&] {
            if (classId != ManagerClassId)
                return vesk::eNotFound;
            *object = static_cast<ILocalizationManager*>(new Manager);
            return vesk::sOK;
        });
    }
};

} // namespace
} // namespace localization_manager

extern "C" vesk::result_t veskGetObjectFactory(vesk::IServiceLocator*, vesk::iid_t factoryId,
                                               vesk::IObjectFactory** factory)
{
    return localization_manager::Guarded([&] {
        // Each successful call makes a new factory, whose first reference belongs to the caller.
        if (factoryId != vesk::IObjectFactory::iid)
            return vesk::eNoInterface;
        *factory = new localization_manager::Factory;
        return vesk::sOK;
    });
}
