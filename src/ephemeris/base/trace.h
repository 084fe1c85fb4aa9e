// The trace sink of the astronomy routines: when it is on, they print the
// steps of a computation through it (positions, corrections, times). It is
// handed to them by their caller; they never write to the console. The
// same sink carries the few notices a computation must give whatever the
// switch (for example that Delta T is not known before 2489 B.C.).
#pragma once

#include <string>

struct Trace {
    // Where the text goes; nullptr drops it.
    using Writer = void (*)(const char* text);
    // What a notice that asks for acknowledgement does after its text (the
    // console's pause); nullptr does nothing.
    using Pause = void (*)();

    bool on = false;
    Writer write = nullptr;
    Pause pause = nullptr;

    // Trace text, only when on.
    void puts(const char* text) const {
        if (on && write != nullptr) write(text);
    }
    void puts(const std::string& text) const { puts(text.c_str()); }
    void printf(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));

    // A message, whatever the switch.
    void say(const char* text) const {
        if (write != nullptr) write(text);
    }
    // A message, whatever the switch, then the pause.
    void notice(const char* text) const;
};
