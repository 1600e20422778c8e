#include "platform/console/ConsoleWindow.h"

#include "platform/console/ConsoleError.h"
#include "platform/console/ConsoleIds.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/Resources.h"

namespace console {
namespace {

/// Which edges of a control move with the window's right and bottom edges.
struct MovingEdges {
    int id;
    bool left, top, right, bottom;
};

constexpr MovingEdges Layout[] = {
    {IDC_PAGE_LIST, false, false, false, true},
    {IDC_SUBTITLE, false, false, true, false},
    {IDC_SUBTITLE_RULE, false, false, true, false},
    {IDC_PAGE_AREA, false, false, true, true},
    {IDOK, true, true, true, true},
    {IDCANCEL, true, true, true, true},
    {IDC_APPLY, true, true, true, true},
    {IDHELP, true, true, true, true},
};

void RegisterConsoleClass()
{
    WNDCLASSW description{};
    GetClassInfoW(nullptr, WC_DIALOG, &description);
    description.style &= ~CS_GLOBALCLASS;
    description.hInstance = GetResourceModule();
    description.hIcon = LoadIconW(GetResourceModule(), MAKEINTRESOURCEW(IDI_CONSOLE));
    description.lpszClassName = L"CorvaneConsole";
    RegisterClassW(&description);
}

} // namespace

ConsoleWindow::ConsoleWindow(Editor& editor, std::function<void(const std::wstring&)> report)
    : CDialog(IDD_CONSOLE), editor_(editor), report_(std::move(report))
{
    OnCommand(IDC_PAGE_LIST, LBN_SELCHANGE, [this] { showPage(Control(IDC_PAGE_LIST).Send(LB_GETCURSEL)); });
    OnClicked({IDC_APPLY}, [this] { apply(); });
    OnClicked({IDHELP}, [this] { showHelp(); });
    AfterMessage(WM_SIZE, [this] { OnSize(); });
    OnMessage(WM_HELP, [this](WPARAM, LPARAM) {
        showHelp();
        return TRUE;
    });
    OnMessage(WM_CLOSE, [this](WPARAM, LPARAM) {
        OnClose();
        return 0;
    });
    OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM lParam) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = initialSize_;
        return 0;
    });
    OnMessage(RegisterWindowMessageW(QZPlugin::PageModifiedMessageName), [this](WPARAM, LPARAM) {
        if (!creatingPage_)
            EnableControls({IDC_APPLY}, true);
        return 0;
    });
}

bool ConsoleWindow::run()
{
    RegisterConsoleClass();
    if (!Create(nullptr))
        throw ConsoleError(L"The console's window cannot be opened");
    Show(true);
    SetForegroundWindow(window_);
    Send(WM_COMMAND, MAKEWPARAM(IDC_PAGE_LIST, LBN_SELCHANGE));
    for (MSG message; !closed_ && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return !failed_;
}

void ConsoleWindow::OnInitDialog()
{
    const Document& document = editor_.document();
    SetText(document.kindName + L": " + document.file.filename().wstring() + L" - Corvane Console");
    subtitleFont_ = Control(IDC_SUBTITLE).ChangeFont(FW_BOLD);

    const WindowView list = Control(IDC_PAGE_LIST);
    for (std::size_t index = 0; index < editor_.pageCount(); ++index)
        list.Send(LB_ADDSTRING, 0, editor_.configurator().GetPageTitle(index));
    list.Send(LB_SETCURSEL, 0);

    initialClient_ = ClientRect();
    initialSize_ = {Width(Bounds()), Height(Bounds())};
    for (const MovingEdges& control : Layout)
        initialBounds_[control.id] = Control(control.id).Bounds();
}

void ConsoleWindow::OnOK()
{
    closed_ = apply();
}

void ConsoleWindow::OnCancel()
{
    // The button says that the changes are unwanted. Escape may have been meant for something else.
    if (GetKeyState(VK_ESCAPE) < 0)
        OnClose();
    else
        closed_ = true;
}

void ConsoleWindow::OnClose()
{
    const int answer = isModified() ? AfxMessageBox(L"Save the changes?", MB_YESNOCANCEL | MB_ICONQUESTION) : IDNO;
    closed_ = answer == IDNO || (answer == IDYES && apply());
}

void ConsoleWindow::OnFailure(const std::wstring& text)
{
    failed_ = true;
    report_(text);
    AfxMessageBox(text, MB_ICONERROR);
}

void ConsoleWindow::OnSize() const
{
    if (initialBounds_.empty() || IsIconic(window_))
        return;
    const int wider = Width(ClientRect()) - Width(initialClient_);
    const int taller = Height(ClientRect()) - Height(initialClient_);
    for (const auto& [id, left, top, right, bottom] : Layout) {
        const RECT& was = initialBounds_.at(id);
        Control(id).Move(
            {was.left + left * wider, was.top + top * taller, was.right + right * wider, was.bottom + bottom * taller});
    }
    pageWindow(current_).Move(Control(IDC_PAGE_AREA).Bounds());
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ConsoleWindow::showPage(std::size_t index)
{
    if (index >= editor_.pageCount())
        return;
    if (index != current_)
        pageWindow(current_).Show(false);
    current_ = index;
    Control(IDC_PAGE_LIST).Send(LB_SETCURSEL, index);
    Control(IDC_SUBTITLE).SetText(editor_.configurator().GetPageSubtitle(index));

    try {
        creatingPage_ = true;
        editor_.openPage(index, window_).OnSetActive();
        creatingPage_ = false;
    } catch (...) {
        creatingPage_ = false;
        throw;
    }
    // Behind the page area in the z-order, so that Tab goes from the list to the page and on to the buttons.
    const RECT area = Control(IDC_PAGE_AREA).Bounds();
    SetWindowPos(pageWindow(index).GetSafeHwnd(), Control(IDC_PAGE_AREA).GetSafeHwnd(), area.left, area.top,
                 Width(area), Height(area), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void ConsoleWindow::showHelp() const
{
    const wchar_t* file = nullptr;
    int id = 0;
    editor_.configurator().GetPageHelpInfo(current_, &file, &id);
    if (id != 0)
        ShowHtmlHelp(window_, file, id);
    else
        AfxMessageBox(L"There is no help for this page.", MB_ICONINFORMATION);
}

bool ConsoleWindow::apply()
{
    if (const auto invalid = editor_.findInvalidPage()) {
        showPage(*invalid);
        return false;
    }
    // A new task gets its settings when its page opens, so without a page there is nothing fit to write.
    if (editor_.document().needsDefaults)
        editor_.openPage(current_, window_);
    editor_.save();
    failed_ = false;
    if (GetFocus() == Control(IDC_APPLY).GetSafeHwnd())
        Send(WM_NEXTDLGCTL, Control(IDOK).GetSafeHwnd(), TRUE);
    EnableControls({IDC_APPLY}, false);
    return true;
}

bool ConsoleWindow::isModified() const
{
    return Control(IDC_APPLY).IsEnabled();
}

WindowView ConsoleWindow::pageWindow(std::size_t index) const
{
    QZPlugin::IQZConfiguratorPage* page = editor_.page(index);
    return WindowView(page ? page->GetWindowHandle() : nullptr);
}

} // namespace console
