// The console's window: the list of pages, the chosen page under its subtitle, and OK, Cancel, Apply and Help.
#pragma once

#include "platform/console/Editor.h"
#include "platform/ui/CDialog.h"

namespace console {

class ConsoleWindow : public CDialog {
public:
    /// `report` hears of every failure, just before the user is shown it.
    ConsoleWindow(Editor& editor, std::function<void(const std::wstring&)> report);

    /// Returns when the window has been closed. False when a failure was shown and nothing has been saved since.
    bool run();

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnFailure(const std::wstring& text) override;
    void OnClose();
    void OnSize() const;

    void showPage(std::size_t index);
    void showHelp() const;
    bool apply();
    bool isModified() const;
    WindowView pageWindow(std::size_t index) const;

    Editor& editor_;
    std::function<void(const std::wstring&)> report_;
    std::size_t current_ = 0;
    bool creatingPage_ = false;
    bool failed_ = false;
    bool closed_ = false;
    FontHandle subtitleFont_;
    RECT initialClient_{};
    POINT initialSize_{};
    std::map<int, RECT> initialBounds_;
};

} // namespace console
