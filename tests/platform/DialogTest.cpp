// Failures inside window procedures. Only the 32-bit build dies of one that gets out.
#include "platform/console/ConsoleIds.h"
#include "platform/ui/CDialog.h"
#include "tests/support/Surroundings.h"
#include "tests/support/UiThread.h"
#include "tests/support/Window.h"

#include <gmock/gmock.h>

using namespace rig;

namespace {

class FailingDialog : public CDialog {
public:
    explicit FailingDialog(bool failsAtOnce) : CDialog(IDD_CONSOLE), failsAtOnce_(failsAtOnce)
    {
        WNDCLASSW dialogClass{};
        GetClassInfoW(nullptr, WC_DIALOG, &dialogClass);
        dialogClass.style &= ~CS_GLOBALCLASS;
        dialogClass.hInstance = GetModuleHandleW(nullptr);
        dialogClass.lpszClassName = L"CorvaneConsole";
        RegisterClassW(&dialogClass);
        OnClicked({IDHELP}, [] { QZERR_throwError(L"test", QZERR::General, __FILE__, __LINE__, L"In a handler"); });
    }

    std::string shown;

private:
    void OnInitDialog() override
    {
        if (failsAtOnce_)
            throw std::runtime_error("While initialising");
    }

    void OnFailure(const std::wstring& text) override { shown = Narrow(text); }

    bool failsAtOnce_;
};

TEST(Dialog, ThrowsAFailureFromTheCallThatWaits)
{
    EXPECT_EQ(FailureOf([] { OnUi([] { FailingDialog(true).Create(nullptr); }); }), "While initialising");
    EXPECT_EQ(FailureOf([] { OnUi([] { FailingDialog(true).DoModal(); }); }), "While initialising");

    auto modal = Start([] { FailingDialog(false).DoModal(); });
    Front()[IDHELP].click();
    EXPECT_EQ(FailureOf([&] { Finish(std::move(modal)); }), "In a handler");
}

TEST(Dialog, ShowsAFailureThatNoCallWaitsFor)
{
    OnUi([] {
        FailingDialog dialog(false);
        dialog.Create(nullptr);
        dialog.Send(WM_COMMAND, IDHELP);
        EXPECT_EQ(dialog.shown, "In a handler");
        EXPECT_TRUE(IsWindow(dialog.GetSafeHwnd()));
    });
}

} // namespace
