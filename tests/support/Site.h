// The console's side for one policy, task or package, made of the console's own classes. Its storage can be made to
// fail, and remembers what was written.
#pragma once

#include "platform/console/ConsoleServices.h"
#include "platform/console/MemoryStorage.h"
#include "tests/support/Stored.h"
#include "tests/support/Surroundings.h"

namespace rig {

class WatchedStorage final : public console::MemoryStorage {
public:
    WatchedStorage() : MemoryStorage(L"DADARA10") {}

    /// Counting from now, call number `call` fails; with `andLater`, so does every later one. 0 is for none.
    void failAt(int call, bool andLater = false);
    bool hasFailed() const { return failingCall_ > 0 && calls_ >= failingCall_; }

    void Read(const wchar_t* product, const wchar_t* version, const wchar_t* section, QZPAR::Params** content) override;
    void Write(const wchar_t* product, const wchar_t* version, const wchar_t* section, QZPAR::Params* content) override;
    void Create(const wchar_t* product, const wchar_t* version, const wchar_t* section) override;
    void GetVersions(const wchar_t* product, const wchar_t* version, QZSTD::QVWSTRARR& versions) override;

    static constexpr const char* Fault = "The storage is out of order";
    std::vector<std::string> written;

private:
    void count();

    int calls_ = 0;
    int failingCall_ = 0;
    bool laterFail_ = false;
};

struct Site {
    explicit Site(const Stored& content = {});

    /// As version 10.1.0.0.
    void offerTemplate(const Stored& content);
    void fillPolicy(const console::PluginLibrary& plugin = Plugin());
    void fillProfile(const console::PluginLibrary& plugin = Plugin());
    Stored stored() const;

    std::string taskId;
    InterfaceRef<WatchedStorage> policy{new WatchedStorage};
    InterfaceRef<WatchedStorage> source{new WatchedStorage};
    InterfaceRef<QZPAR::Params> task;
    console::ConsoleServices services;
};

// What the plug-in fills in for something new.
Stored DefaultPolicy();
Stored DefaultProfile();

} // namespace rig
