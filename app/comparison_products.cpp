// The one place where whatever was worked out from the last comparison is let go.
#include "app/app_state.h"

void dropComparisonProducts()
{
    // Called each time the comparison's generation moves: a pane's bytes replaced or freed, or a
    // comparison run. Whatever keeps something worked out from the marks forgets it here.
    appState.differenceList.dropped(appState);
}
