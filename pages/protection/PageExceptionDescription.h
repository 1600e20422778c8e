// The embedded pane that shows one exclusion rule as a sentence of links, each of which edits its part of the rule.
#pragma once

#include "controls/Localized.h"
#include "controls/Resizable.h"
#include "controls/StaticLinkText.h"
#include "pages/protection/ComponentNames.h"
#include "pages/protection/ExclusionRule.h"

/// Tells the pane's parent that the user has changed the rule.
inline constexpr UINT WM_RULE_CHANGED = WM_APP + 0x64;

class PageExceptionDescription final : public Localized<ResizableDialog> {
public:
    PageExceptionDescription();

    const ExclusionRule& getRule() const { return rule_; }
    void showRule(const ExclusionRule& rule);
    /// Shows nothing until the next showRule.
    void hideAll();

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnSize() override;
    void OnVScroll(int request, int thumb);
    LRESULT OnCtlColor(HDC dc);

    void OnObjectLink();
    void OnClassificationLink();
    void OnComponentsLink();
    void OnRuleEdited();

    void refresh();
    void updateObjectLink();
    void updateClassificationLink();
    void updateComponentsLink();
    void setLink(StaticLinkText& link, const std::wstring& text);
    void fitLinkToText(const StaticLinkText& link, const std::wstring& text) const;
    /// Puts the rows where the scroll position has them, and returns the height of all but the heading.
    int placeRows() const;
    void layoutControls();

    ExclusionRule rule_;
    ComponentNames componentNames_;
    bool hidden_ = false;
    StaticLinkText objectLink_;
    StaticLinkText verdictLink_;
    StaticLinkText anyComponentLink_;
    StaticLinkText componentsLink_;
    int headingTop_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
    int scrollPosition_ = 0;
    int scrollMaximum_ = 0;
};
