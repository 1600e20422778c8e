// A list that sorts its rows by the column whose header was clicked, without regard to case. A second click reverses
// the order.
#pragma once

#include "platform/ui/CListCtrl.h"

class CMFCListCtrl : public CListCtrl {
public:
    CMFCListCtrl();

    /// Keeps the order that the user chose.
    void SetRows(std::size_t count, const std::function<ListRow(std::size_t)>& describe) override;

private:
    void sort() const;
    void showSortArrow() const;

    std::optional<int> sortedColumn_;
    bool ascending_ = true;
};
