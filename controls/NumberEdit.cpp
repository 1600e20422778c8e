#include "controls/NumberEdit.h"

#include "common/TextConversion.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <climits>

NumberEdit::NumberEdit(int editId, int spinId) : editId_(editId), spinId_(spinId)
{
    edit_.OnReflected(WM_COMMAND, [this](WPARAM wParam, LPARAM) {
        if (HIWORD(wParam) == EN_CHANGE)
            OnTextChanged();
        return std::nullopt;
    });
    spin_.OnReflected(WM_VSCROLL, [this](WPARAM, LPARAM) {
        edit_.SetText(std::to_wstring(CSpinButtonCtrl(spin_.GetSafeHwnd()).GetPos()));
        return std::nullopt;
    });
}

std::optional<int> NumberEdit::read() const
{
    const std::wstring text = edit_.GetText();
    if (text == storedText_)
        return stored_;
    const std::optional<int> number = ReadInt(text);
    return number && *number >= 0 ? number : std::nullopt;
}

void NumberEdit::OnTextChanged()
{
    if (const std::optional<int> number = read()) {
        number_ = *number;
        CSpinButtonCtrl(spin_.GetSafeHwnd()).SetPos(std::max(number_, 0));
    }
}

void NumberEdit::exchange(const CDataExchange& dx, int& number)
{
    DDX_Control(dx, editId_, edit_);
    DDX_Control(dx, spinId_, spin_);
    if (dx.saving) {
        number = number_;
    } else {
        CSpinButtonCtrl(spin_.GetSafeHwnd()).SetRange(0, INT_MAX);
        stored_ = number;
        storedText_ = std::to_wstring(number);
        edit_.SetText(storedText_);
        OnTextChanged();
    }
}

bool NumberEdit::isReadable() const
{
    return read().has_value();
}

void NumberEdit::enable(bool enable) const
{
    edit_.Parent().EnableControls({editId_, spinId_}, enable);
}
