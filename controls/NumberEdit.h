// An edit for a whole number beside an up-down control that has no buddy. Each follows the other, and the number is
// the last one that could be read. A stored number that cannot be typed, such as a negative one, is shown and kept
// as it is until the text is changed.
#pragma once

#include "platform/ui/DataExchange.h"

#include <optional>
#include <string>

class NumberEdit {
public:
    NumberEdit(int editId, int spinId);

    void exchange(const CDataExchange& dx, int& number);
    bool isReadable() const;
    void enable(bool enable) const;

private:
    struct Part : CWnd {
        using CWnd::OnReflected;
    };

    void OnTextChanged();
    /// The number that the text gives: the stored one while the text is as it was shown, else a typed one from 0 up.
    std::optional<int> read() const;

    Part edit_;
    Part spin_;
    int editId_;
    int spinId_;
    int number_ = 0;
    int stored_ = 0;
    std::wstring storedText_;
};
