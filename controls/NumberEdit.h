// An edit for a whole number beside an up-down control that has no buddy. Each follows the other, and the number is
// the last one that could be read.
#pragma once

#include "platform/ui/DataExchange.h"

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

    Part edit_;
    Part spin_;
    int editId_;
    int spinId_;
    int number_ = 0;
};
