// A tree of events under a header, with a balloon and a sound check box in each row. It is a static control in the
// template, and builds its child windows when it is subclassed.
//
// The event column takes the width that the columns of the boxes leave.
//
// Checking a box checks the same box of every ancestor; a box's descendants always follow it. A click leaves the
// item's second box off unless its first is on; the second boxes of its descendants keep their values.
#pragma once

#include "controls/CCustomTreeChildCtrl.h"
#include "localization/LocalizationHelper.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/Drawing.h"

#include <array>

class CColumnTreeCtrl : public CStatic, public LocalizationHelper {
public:
    enum IconKey : int { CriticalIcon, WarningIcon, InformationIcon };
    enum ChildId : int { HeaderId = 1, TreeId, ScrollBarId, SpacerId };

    CColumnTreeCtrl();

    /// As the last child of `parent`, which is null for a root.
    HTREEITEM InsertItem(const std::wstring& text, IconKey icon, bool firstCheck, bool secondCheck, HTREEITEM parent);
    void Expand(HTREEITEM item) const { tree_.Expand(item); }
    /// For when the items are in: expanding them has scrolled the tree, and may have given it a scroll bar.
    void ShowFromTop();

    /// {second, first}; both off for an item that is not in the tree.
    std::pair<bool, bool> GetItemChecks(HTREEITEM item) const;

private:
    enum Check { FirstCheck, SecondCheck };

    void PreSubclassWindow() override { Initialize(); }
    void Initialize();
    void InsertColumn(const std::wstring& key, int width);
    void createImages();

    void measureHeader();
    /// Gives the event column the width that the others leave of `room`, when that has changed since the last call.
    void fitEventColumn(int room);
    void updateWidths();
    void readWidths();
    int scrollRange() const;
    void layOut();

    void OnHScroll(int request, int thumb);
    void OnPaint();
    LRESULT OnChildNotify(NMHDR& header);
    void OnLButtonDown(POINT point);
    void propagateDown(HTREEITEM item, Check check, bool value);

    LRESULT OnTreeCustomDraw(const NMTVCUSTOMDRAW& draw) const;
    void drawLabel(const NMTVCUSTOMDRAW& draw, HTREEITEM item) const;
    RECT checkBoxRect(const RECT& row, Check check, bool themed) const;
    ThemeHandle openTheme() const { return ThemeHandle(OpenThemeData(nullptr, L"Button")); }

    ImageListHandle images_;
    CCustomTreeChildCtrl tree_;
    CWnd header_;
    /// Fills the header's row above the tree's vertical scroll bar.
    CWnd spacer_;
    CWnd scrollBar_;
    std::map<HTREEITEM, std::array<bool, 2>> checks_;
    /// Where each column ends.
    std::vector<int> columnEnds_;
    int headerHeight_ = 0;
    int offset_ = 0;
    /// The width that the columns had to fill when the event column was last fitted.
    int fittedRoom_ = 0;
    /// Set while the event column is being fitted: the header then reports a change that this control makes itself.
    bool fitting_ = false;
};
