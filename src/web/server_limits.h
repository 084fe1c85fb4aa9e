// What every server of the web interface keeps to, whatever carries it:
// the deadline of a request's head, the connections it holds, the header
// lines it reads, the headers every answer carries.
#pragma once

#include <chrono>
#include <cstddef>

constexpr auto kHeadDeadline = std::chrono::seconds(10);  // the whole head of a request
constexpr unsigned kConnectionsPerAddress = 128;
constexpr unsigned kMostConnections = 4096;
constexpr size_t kMaxHeaders = 64;
constexpr int kListenBacklog = 1024;

// As many connections as the descriptors allow (the soft limit raised to
// the hard one, some kept for the program's own files), at most
// kMostConnections.
unsigned connectionLimit();

// The headers of every answer, name and value.
inline constexpr const char* kSafetyHeaders[][2] = {
    // Images from the server itself: the watch page shows the sky picture
    // (/sky) of its evening.
    {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; form-action 'self'; "
                                "frame-ancestors 'none'; base-uri 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
};
