// A rectangle in client pixels (right and bottom exclusive), for the arithmetic that needs no window.
#ifndef PELMORA_VIEW_RECT_H
#define PELMORA_VIEW_RECT_H

struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

inline bool operator==(const Rect &a, const Rect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

#endif
