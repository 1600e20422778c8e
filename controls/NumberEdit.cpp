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

void NumberEdit::OnTextChanged()
{
    if (const auto number = ReadInt(edit_.GetText())) {
        number_ = std::max(*number, 0);
        CSpinButtonCtrl(spin_.GetSafeHwnd()).SetPos(number_);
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
        edit_.SetText(std::to_wstring(number));
        OnTextChanged();
    }
}

bool NumberEdit::isReadable() const
{
    return ReadInt(edit_.GetText()).has_value();
}

void NumberEdit::enable(bool enable) const
{
    edit_.Parent().EnableControls({editId_, spinId_}, enable);
}
