// The descriptors a server may spend on connections.
#include "web/server_limits.h"

#include <sys/resource.h>

namespace {

constexpr rlim_t kDescriptorsReserved = 64;  // for the program's own files

}  // namespace

unsigned connectionLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 256;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kMostConnections + kDescriptorsReserved) {
        return kMostConnections;
    }
    return limit.rlim_cur > 2 * kDescriptorsReserved ? static_cast<unsigned>(limit.rlim_cur - kDescriptorsReserved)
                                                     : static_cast<unsigned>(limit.rlim_cur / 2);
}
