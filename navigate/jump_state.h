// The row the difference jump keeps (current while in view), and the beep that says there is none.
#ifndef PELMORA_NAVIGATE_JUMP_STATE_H
#define PELMORA_NAVIGATE_JUMP_STATE_H

#include <windows.h>

#include "navigate/current_row.h"

// What tests can watch: the beep. The program leaves it as it starts.
struct BeepSeam {
    BOOL(WINAPI *messageBeep)(UINT type);
};
extern BeepSeam beepSeam;

// The place a step or a search starts from; `current` 1 where it is the current row's byte.
struct SeekStart {
    int current;
    uint32_t position;
};

#endif
