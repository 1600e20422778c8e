// What all pages and sheets share: anchors, buttons, the page's life, and help.
#include "controls/DialogControlAnchor.h"
#include "controls/LockButton.h"
#include "resources/dialogs/DiskEncryption.h"
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/Proxy.h"
#include "resources/dialogs/Reports.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::HasSubstr;

namespace {

std::array<LONG, 4> EdgesOf(Window window)
{
    const RECT bounds = window.view().Bounds();
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

TEST(Anchor, PlacesAControlFromWhereItWasAdded)
{
    const std::pair<unsigned, std::array<LONG, 4>> cases[] = {
        {AnchorTopLeft, {10, 20, 40, 60}},        {AnchorAll, {10, 20, 140, 110}},
        {AnchorBottomRight, {110, 70, 140, 110}}, {AnchorLeft | AnchorBottom, {10, 70, 40, 110}},
        {AnchorLeftRight, {10, 20, 140, 60}},     {AnchorCenter, {135, 55, 165, 95}},
    };
    for (const auto& [flags, edges] : cases) {
        const Handle<HWND, DestroyWindow> dialog(
            CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
        const HWND control =
            CreateWindowW(L"Static", nullptr, WS_CHILD, 10, 20, 30, 40, dialog.get(), nullptr, nullptr, nullptr);
        DialogControlAnchor anchor;
        anchor.AddControl(control, flags);
        for (const SIZE size : {SIZE{20, 10}, SIZE{300, 150}}) {
            WindowView(dialog.get()).Move(0, 0, size.cx, size.cy);
            anchor.OnSize(dialog.get());
        }
        EXPECT_EQ(EdgesOf(control), edges) << flags;
    }
}

TEST(Padlock, TakesItsDependentsAlongWhenDisabledAndEnabledAgain)
{
    const Handle<HWND, DestroyWindow> dialog(
        CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    const auto button = [&](int id) {
        return CreateWindowW(L"Button", nullptr, WS_CHILD, 0, 0, 20, 20, dialog.get(), HMENU(INT_PTR(id)), nullptr,
                             nullptr);
    };
    const HWND padlock = button(1);
    const HWND dependents[] = {button(2), button(3)};
    const HWND other = button(4);
    EnableWindow(dependents[1], FALSE);
    LockButton lock({2, 3, 9}); // nothing has the last id
    lock.SubclassWindow(padlock);
    for (const bool enable : {false, true}) {
        lock.EnableWithDependents(enable);
        EXPECT_EQ(IsWindowEnabled(padlock), enable);
        for (const HWND dependent : dependents)
            EXPECT_EQ(IsWindowEnabled(dependent), enable);
        EXPECT_TRUE(IsWindowEnabled(other));
    }
    EXPECT_FALSE(lock.IsLocked());
}

TEST(Buttons, ReportEachPressAndEachChangeByKey)
{
    Session session;
    const Window page = session.page(ReportPage);
    page[IDC_FULL_REPORT].press(VK_SPACE);
    page[IDC_FULL_REPORT].press('A');
    EXPECT_EQ(session.modifications(), 1);

    page[IDC_REPORT_LOCK].press(VK_SPACE);
    EXPECT_EQ(session.modifications(), 0);
    page[IDC_STORAGE_LOCK].doubleClick();
    EXPECT_EQ(session.modifications(), 2);
    const Stored stored = session.apply();
    EXPECT_TRUE(!stored.locked("Product/settings/FullReport") && stored.locked("Product/settings/QBSpan"));

    const Window encryption = session.page(EncryptionPage);
    encryption[IDC_VAULT_ENFORCE].press(VK_SPACE);
    encryption[IDC_VAULT_OFF].press(VK_SPACE);
    EXPECT_EQ(session.modifications(), 2);
    EXPECT_EQ(session.apply().get("DiskEncryption/settings/enabled"), false);
}

TEST(Page, ReportsAnEditOnlyWhenItDiffersFromWhatIsStored)
{
    Session session(DefaultPolicy().set(Proxy + "/UseIEProxySettings", false).set(Proxy + "/ProxyHost", "host"));
    for (const PageIndex quiet : {ProxyPage, ReportPage})
        OnUi([&] { session.configurator->CreatePage(session.host(), quiet); });
    session.page(ProxyPage)[IDC_PROXY_PORT].paste("08080");
    EXPECT_EQ(session.modifications(), 0);
    session.page(ReportPage)[IDC_REPORT_DAYS].paste("030");
    EXPECT_EQ(session.modifications(), 1);
}

TEST(Page, StaysOpenOnEnterAndEscapeAndOutlivesItsConfigurator)
{
    Session session;
    const Window page = session.page(FilePage);
    for (const Window dialog : {page, Window(GetParent(page[IDC_SETTINGS].handle()))}) {
        for (const int command : {IDOK, IDCANCEL})
            dialog.view().Send(WM_COMMAND, command);
        EXPECT_TRUE(dialog.isOpen() && dialog.shown());
    }
    session.configurator.reset();
    page[IDC_FILE_AV_ENABLE].click();
    EXPECT_EQ(session.apply().get("oas/enabled"), false);
    session.reopen();
    EXPECT_FALSE(page.isOpen());
}

TEST(Page, WithoutItsWindowRefusesToSave)
{
    Session session;
    OnUi([&] {
        const HWND parent = CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        for (std::size_t index = 0; index < PolicyPageCount; ++index)
            session.pages[index] = session.configurator->CreatePage(parent, index);
        DestroyWindow(parent);
        session.pages[PolicyPageCount] = session.configurator->CreatePage(parent, ProxyPage);
        for (const auto& page : session.pages) {
            EXPECT_EQ(page.second->GetWindowHandle(), nullptr);
            EXPECT_THAT(FailureOf([&] { page.second->Save(); }), HasSubstr("not open"));
        }
    });
    EXPECT_THAT(session.policy->written, testing::IsEmpty());
}

TEST(Page, ShowsAFailureOfAHandlerAndWorksOn)
{
    Session session;
    const Window page = session.page(FilePage);
    {
        const ChangedFile defaults("plugin.xml", std::nullopt);
        page[IDC_LEVEL_SLIDER].press(VK_UP);
        EXPECT_THAT(Front().dismiss(), HasSubstr("plugin.xml"));
    }
    EXPECT_THAT(Traces(1), testing::Contains(HasSubstr("plugin.xml")));
    EXPECT_EQ(Difference(DefaultPolicy().set("oas/level", 1), session.apply()), "");
}

TEST(Sheet, GrowsWithItsButtonsAndEveryTab)
{
    Session session;
    const Window sheet = session.page(FilePage)[IDC_SETTINGS].open();
    const auto [left, top, right, bottom] = EdgesOf(sheet.tab(0));
    const auto cancel = EdgesOf(sheet[IDCANCEL]);
    MINMAXINFO limits{};
    sheet.view().Send(WM_GETMINMAXINFO, 0, &limits);
    EXPECT_EQ(limits.ptMinTrackSize.x, Width(sheet.view().Bounds()));

    sheet.grow(120, 80);
    for (const int tab : {0, 2})
        EXPECT_EQ(EdgesOf(sheet.tab(tab)), (std::array{left, top, right + 120, bottom + 80}));
    EXPECT_EQ(EdgesOf(sheet[IDCANCEL]), (std::array{cancel[2] + 30, cancel[1] + 80, cancel[2] + 120, cancel[3] + 80}));
    EXPECT_EQ(EdgesOf(sheet[IDOK])[2], EdgesOf(sheet[IDCANCEL])[0] - 6);
}

} // namespace
