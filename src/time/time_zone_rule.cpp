// The system's zone database through the zone module (the date library),
// and the zone file's footer for the years after its last transition.
#include "time/time_zone_rule.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/program_module.h"
#include "platform/shared_library.h"
#include "time/zone_database_module.h"

namespace {

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 0h UT
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSecondsPerHour = 3600.0;
// Seconds converted only within about +-290 000 years of 1970.
constexpr double kMaxAbsSeconds = 9.0e12;
constexpr int64_t kMaxAbsSecondsInt = 9'000'000'000'000LL;
// A zone file is a few kilobytes; its footer line is short.
constexpr long kMaxZoneFileBytes = 1L << 20;
constexpr long kMaxFooterBytes = 256;

std::string zonePath(const std::string& name) { return std::string(kZoneDatabaseDir) + "/" + name; }

// The POSIX TZ string on the last line of a TZif file of version 2 or
// later ("" when there is none).
std::string zoneFileFooter(const std::string& name) {
    FILE* f = std::fopen(zonePath(name).c_str(), "rb");
    if (f == nullptr) return "";
    std::string tail;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        const long take = size < kMaxFooterBytes ? size : kMaxFooterBytes;
        if (size > 0 && size <= kMaxZoneFileBytes && std::fseek(f, size - take, SEEK_SET) == 0) {
            tail.resize(static_cast<size_t>(take));
            tail.resize(std::fread(tail.data(), 1, tail.size(), f));
        }
    }
    std::fclose(f);
    if (tail.size() < 2 || tail.back() != '\n') return "";
    const size_t begin = tail.rfind('\n', tail.size() - 2);
    return begin == std::string::npos ? "" : tail.substr(begin + 1, tail.size() - begin - 2);
}

// The zone module, opened and its database read on the first use (once,
// whichever thread comes first), or the reason it cannot be.
struct ZoneModule {
    ZoneModuleLocateFn locate = nullptr;
    ZoneModuleSpanFn span = nullptr;
    std::string error;  // "" when the module and the database are there
};

ZoneModule openZoneModule() {
    ZoneModule m;
    const std::string path = findProgramModule(kZoneModuleFileName);
    if (path.empty()) {
        m.error = std::string("the program's zone module ") + kZoneModuleFileName + " is not installed beside it";
        return m;
    }
    void* library = openSharedLibrary(path.c_str(), &m.error);
    if (library == nullptr) return m;
    ZoneModuleVersionFn version = nullptr;
    ZoneModuleLoadFn load = nullptr;
    ZoneModuleLocateFn locate = nullptr;
    ZoneModuleSpanFn span = nullptr;
    if (!findLibraryFunction(library, path.c_str(), kZoneModuleVersionName, &version, &m.error) ||
        !findLibraryFunction(library, path.c_str(), kZoneModuleLoadName, &load, &m.error) ||
        !findLibraryFunction(library, path.c_str(), kZoneModuleLocateName, &locate, &m.error) ||
        !findLibraryFunction(library, path.c_str(), kZoneModuleSpanName, &span, &m.error)) {
        closeSharedLibrary(library);
        return m;
    }
    if (version() != kZoneModuleInterfaceVersion) {
        closeSharedLibrary(library);
        m.error = path + " is of another version of the program";
        return m;
    }
    char why[256] = {};
    if (load(why, sizeof why) == 0) {
        m.error = std::string("the time-zone database cannot be read: ") + why;
        return m;
    }
    // Kept open for the program's life: the zones it hands out live in it.
    m.locate = locate;
    m.span = span;
    return m;
}

const ZoneModule& zoneModule() {
    static const ZoneModule module = openZoneModule();
    return module;
}

}  // namespace

std::string zoneSupportError() { return zoneModule().error; }

bool zoneExistsInDatabase(const char* name) {
    const std::string path = zonePath(name);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char magic[4] = {};
    const size_t n = std::fread(magic, 1, sizeof magic, f);
    std::fclose(f);
    return n == sizeof magic && std::memcmp(magic, "TZif", sizeof magic) == 0;
}

void loadZoneDatabase() { zoneModule(); }

std::shared_ptr<const ZoneRule> ZoneRule::find(const std::string& name) {
    // "localtime" is this machine's own zone, a file beside the database's.
    if (name == "localtime" || !tzNameIsWellFormed(name.c_str())) return nullptr;
    const ZoneModule& module = zoneModule();
    if (module.locate == nullptr) return nullptr;
    auto rule = std::make_shared<ZoneRule>();
    rule->zone_ = module.locate(name.c_str());
    if (rule->zone_ == nullptr) return nullptr;
    rule->name_ = name;
    const std::string footer = zoneFileFooter(name);
    rule->has_footer_ = !footer.empty() && parsePosixZoneRule(footer, &rule->footer_);
    return rule;
}

bool ZoneRule::stateAt(int64_t t, ZoneState* out) const {
    if (t > kMaxAbsSecondsInt || t < -kMaxAbsSecondsInt) return false;
    ZoneModuleSpan span{};
    if (zoneModule().span(zone_, t, &span) == 0) return false;
    if (has_footer_ && span.after_last != 0) {
        *out = posixZoneStateAt(footer_, t);
        return true;
    }
    out->offset_s = span.offset_s;
    out->daylight_saving = span.save_s != 0;
    out->abbreviation = span.abbreviation;
    return true;
}

bool ZoneRule::offsetAt(double jd_ut, double* offset_hours, bool* daylight_saving) const {
    const double seconds = std::floor((jd_ut - kUnixEpochJd) * kSecondsPerDay + 0.5);
    if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxAbsSeconds) return false;
    ZoneState s;
    if (!stateAt(static_cast<int64_t>(seconds), &s)) return false;
    *offset_hours = static_cast<double>(s.offset_s) / kSecondsPerHour;
    *daylight_saving = s.daylight_saving;
    return true;
}

bool tzNameIsWellFormed(const char* name) {
    if (name == nullptr || *name == '\0' || *name == '/') return false;
    size_t component = 0;
    std::string part;
    for (const char* p = name;; ++p) {
        const char c = *p;
        if (c == '/' || c == '\0') {
            if (part.empty() || part == "." || part == "..") return false;
            ++component;
            part.clear();
            if (c == '\0') break;
            continue;
        }
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '+' || c == '-';
        if (!allowed) return false;
        part += c;
    }
    return component > 0;
}
