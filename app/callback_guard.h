// Keeps C++ exceptions from unwinding through the system's callbacks.
#ifndef PELMORA_APP_CALLBACK_GUARD_H
#define PELMORA_APP_CALLBACK_GUARD_H

// Runs a callback's handler whole, or reports that it stopped part way. The program throws
// nothing itself; the standard library's strings and vectors throw std::bad_alloc when memory
// runs out, and such an exception must end at the edge of the window or dialog procedure that
// the system called, never unwind through the system's own frames. Every handler that can get
// there changes what the user sees only after its last allocation, so stopping leaves no record
// half-changed.
template <typename Handler>
bool ranWhole(Handler &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        return false;
    }
}

#endif
