/*
 * Draws a check box as a theme part or, when the theme handle is null, as a classic frame control
 * whose state is a set of flags.
 */
#include "platform/ui/Drawing.h"

#include <vsstyle.h>

void DrawCheckBox(HDC dc, const ThemeHandle& theme, RECT rect, bool checked, bool enabled)
{
    if (theme) {
        const int state = !enabled ? CBS_UNCHECKEDDISABLED : checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
        DrawThemeBackground(theme.get(), dc, BP_CHECKBOX, state, &rect, nullptr);
    } else {
        DrawFrameControl(dc, &rect, DFC_BUTTON,
                         DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    }
}
