// Opening a data file for reading only when it is a regular file of bounded
// size: a FIFO, a device or a directory of that name is never opened for
// reading (a FIFO would block the open, a device can be endless), and the
// open itself never blocks.
#pragma once

#include <cstdio>
#include <string>

enum class RegularFileOpen {
    Opened,      // a regular file within the size bound, open for reading
    NoFile,      // nothing there, not readable, or not a regular file
    TooLarge,    // a regular file larger than the bound: not opened
};

// The file at path opened for reading ("r"), or nullptr with the reason in
// *result (which may be nullptr).
FILE* openRegularFile(const std::string& path, long long max_bytes, RegularFileOpen* result);
