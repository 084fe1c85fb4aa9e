// A data file opened without blocking, checked on its descriptor (fstat)
// before any byte is read.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* openRegularFile(const std::string& path, long long max_bytes, RegularFileOpen* result) {
    RegularFileOpen unused = RegularFileOpen::NoFile;
    RegularFileOpen& r = result != nullptr ? *result : unused;
    r = RegularFileOpen::NoFile;
    // A first look by name spares the open of a device or a FIFO; the check
    // on the open descriptor below is the one that counts (the name may be
    // replaced in between).
    struct stat by_name {};
    if (::stat(path.c_str(), &by_name) != 0 || !S_ISREG(by_name.st_mode)) return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    if (st.st_size > max_bytes) {
        ::close(fd);
        r = RegularFileOpen::TooLarge;
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, "r");
    if (f == nullptr) {
        ::close(fd);
        return nullptr;
    }
    r = RegularFileOpen::Opened;
    return f;
}
