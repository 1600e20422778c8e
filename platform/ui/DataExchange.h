// Moves values between a dialog's controls and its members. One line serves both directions.
#pragma once

#include "platform/ui/CWnd.h"

struct CDataExchange {
    WindowView dialog;
    /// From the controls to the members.
    bool saving;
};

void DDX_Control(const CDataExchange& dx, int id, CWnd& control);
void DDX_Text(const CDataExchange& dx, int id, std::wstring& text);
/// The drop-down list gets the `items`.
void DDX_CBIndex(const CDataExchange& dx, int id, int& index, const std::vector<std::wstring>& items);
/// The slider gets the positions 0 to `count` - 1.
void DDX_Slider(const CDataExchange& dx, int id, int& position, int count);

/// Radio buttons, each with the value that it stands for.
using Choices = std::vector<std::pair<int, int>>;

/// A value that no button stands for checks none, and stays as it is until the user chooses.
void DDX_Choice(const CDataExchange& dx, const Choices& choices, int& value);

template <class Flag>
void DDX_Check(const CDataExchange& dx, int id, Flag& checked)
{
    if (dx.saving)
        checked = dx.dialog.IsChecked(id);
    else
        dx.dialog.SetChecked(id, checked);
}
