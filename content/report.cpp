// The comparison report and the reload of both files.
#include "app/app_state.h"

void AppState::showReport()
{
    // The report dialog and the reload come with the open dialog.
}

void AppState::reloadBoth()
{
}
