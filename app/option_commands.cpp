// Option commands: each changes one option, brings the menu marks up to date and repaints.
#include "app/option_commands.h"

#include <commdlg.h>

#include "app/app_state.h"

COLORREF customColours[16];

namespace {

void showOptions()
{
    appState.syncMenuChecks();
    appState.requestRepaint(2, 1);
}

}  // namespace

void setLayout(int value)
{
    appState.layout = value;
    showOptions();
}

void setFontFace(int value)
{
    appState.fontFace = value;
    showOptions();
}

void setFontSize(int value)
{
    appState.fontSize = value;
    showOptions();
}

// A value other than 0 or 1 can only come from the settings file: it turns the option on.
void toggleBackground()
{
    appState.drawBackground = appState.drawBackground == 1 ? 0 : 1;
    showOptions();
}

void toggleFitToWidth()
{
    appState.fitToWidth = appState.fitToWidth == 1 ? 0 : 1;
    showOptions();
}

// A stray value (neither 0 nor 1), which only a settings file brings, shows the map again.
void toggleDifferenceMap()
{
    appState.diffMapHidden = appState.diffMapHidden == 0 ? 1 : 0;
    showOptions();
}

// As for the map, a stray value shows the column again.
void toggleOffsets()
{
    appState.offsetsHidden = appState.offsetsHidden == 0 ? 1 : 0;
    showOptions();
}

void toggleText()
{
    appState.textHidden = appState.textHidden == 0 ? 1 : 0;
    showOptions();
}

// Here a stray value links the bars again. The view stays: unlinked, each bar keeps its position;
// linked, the paint gives the other bar the leading one's.
void toggleScrollLink()
{
    appState.scrollUnlinked = appState.scrollUnlinked == 0 ? 1 : 0;
    showOptions();
}

COLORREF chooseColour(COLORREF initial)
{
    CHOOSECOLORA record = {};
    record.lStructSize = sizeof(record);
    record.hwndOwner = appState.mainWindow;
    record.hInstance = NULL;
    record.rgbResult = initial;
    record.lpCustColors = customColours;
    record.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    record.lCustData = 0;
    record.lpfnHook = NULL;
    record.lpTemplateName = NULL;
    ChooseColorA(&record);
    return record.rgbResult;
}
