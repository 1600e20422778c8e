#include "platform/sdk/Base.h"
#include "tests/support/Site.h"
#include "tests/support/UiThread.h"

#include <cstdio>
#include <gmock/gmock.h>

namespace {

/// Every test starts with an empty trace, and must leave no object of the SDK alive.
class Housekeeper final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        rig::ClearTraces();
        alive_ = QZSTD_CountLiveObjects();
    }

    void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(QZSTD_CountLiveObjects(), alive_); }

    long alive_ = 0;
};

} // namespace

int main(int count, char** arguments)
{
    std::setvbuf(stderr, nullptr, _IONBF, 0); // or the last words of an aborted run are lost
    rig::StartUiThread();
    testing::InitGoogleMock(&count, arguments);
    rig::DefaultPolicy(); // made once, before anything is traced
    rig::RecordTraces();
    testing::UnitTest::GetInstance()->listeners().Append(new Housekeeper);
    return RUN_ALL_TESTS();
}
