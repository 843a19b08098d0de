// Reading and writing the settings file.
#include "app/app_state.h"

void AppState::loadSettings()
{
    // Until the settings file is read, every run starts from the defaults.
}

void AppState::saveSettings()
{
}
