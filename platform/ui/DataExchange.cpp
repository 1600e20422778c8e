/*
 * Each function serves one control or group in the direction that dx.saving picks: control to
 * member when true, member to control when false. DDX_Control is the exception, as it attaches a
 * window object in either direction.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/Controls.h"

#include <algorithm>

void DDX_Control(const CDataExchange& dx, int id, CWnd& control)
{
    // A control that already has its window is skipped, so repeated exchanges do not subclass it
    // twice.
    if (!control.GetSafeHwnd())
        control.SubclassWindow(dx.dialog.Control(id).GetSafeHwnd());
}

void DDX_Text(const CDataExchange& dx, int id, std::wstring& text)
{
    if (dx.saving)
        text = dx.dialog.Control(id).GetText();
    else
        dx.dialog.Control(id).SetText(text);
}

void DDX_CBIndex(const CDataExchange& dx, int id, int& index, const std::vector<std::wstring>& items)
{
    const auto combo = dx.dialog.Control<CComboBox>(id);
    if (dx.saving) {
        index = combo.GetCurSel();
    } else {
        // Filling the list clears the selection, so the index is set afterwards.
        combo.SetItems(items);
        combo.SetCurSel(index);
    }
}

void DDX_Slider(const CDataExchange& dx, int id, int& position, int count)
{
    const auto slider = dx.dialog.Control<CSliderCtrl>(id);
    if (dx.saving) {
        position = slider.GetPos();
    } else {
        // The range comes first because the slider clamps a position to its current range. A count
        // of 3 gives the positions 0, 1 and 2.
        slider.SetRange(0, count - 1);
        slider.SetPos(position);
    }
}

void DDX_Choice(const CDataExchange& dx, const Choices& choices, int& value)
{
    // With the choices {10, 0} and {11, 2} and a value of 1, loading clears both buttons and gives
    // button 10 the tab stop. Saving with none checked leaves the 1 alone.
    for (const auto& [id, meaning] : choices) {
        if (!dx.saving)
            dx.dialog.SetChecked(id, meaning == value);
        else if (dx.dialog.IsChecked(id))
            value = meaning;
    }
    // Only a checked radio button is a tab stop, and Tab must reach a group that has none.
    if (std::ranges::count(choices, value, &Choices::value_type::second) == 0)
        dx.dialog.Control(choices.front().first).AddStyle(WS_TABSTOP);
}
