// What the difference jump keeps from one press to the next, and the beep that says there is none.
#ifndef PELMORA_VIEW_JUMP_STATE_H
#define PELMORA_VIEW_JUMP_STATE_H

#include <windows.h>
#include <stdint.h>

// The found row of the last jump, while the leading bar still shows the first row that jump left
// in it: the next command then steps on from that row even where the bar could not bring it to
// the top. The first row, not the bar's position: a resize or another layout keeps the first row
// in view but moves the position with the range.
struct CurrentRow {
    int held;  // 0 once any other move of the view has come
    uint32_t row;
    int pane;      // whose bar led
    int firstRow;  // that bar's first row after the jump, as its range held it

    void end() { held = 0; }
};

// What tests can watch: the beep. The program leaves it as it starts.
struct BeepSeam {
    BOOL(WINAPI *messageBeep)(UINT type);
};
extern BeepSeam beepSeam;

#endif
