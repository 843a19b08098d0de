// Check marks and grayed states of the option items.
#include "app/app_state.h"

void AppState::syncMenuChecks()
{
    // The option items get their marks with the option commands.
}
