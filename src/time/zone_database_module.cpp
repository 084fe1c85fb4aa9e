// The zone module itself: built as halvenor-zones.so beside the program
// (never into it), on Debian's date-tz library with the system database.
#include "time/zone_database_module.h"

#include <date/tz.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// The end the date library gives the span after a zone file's last
// transition: the end of its last year, 32767.
const date::sys_seconds kAfterLastTransition{date::sys_days{date::year::max() / date::December / 31}};

void copyCut(char* to, size_t size, const char* from) {
    if (size == 0) return;
    std::snprintf(to, size, "%s", from);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int halvenor_zone_module_version() { return kZoneModuleInterfaceVersion; }

__attribute__((visibility("default"))) int halvenor_zone_module_load(char* error, size_t error_size) {
    try {
        date::get_tzdb();
        return 1;
    } catch (const std::exception& e) {
        copyCut(error, error_size, e.what());
    } catch (...) {
        copyCut(error, error_size, "the time-zone database cannot be read");
    }
    return 0;
}

__attribute__((visibility("default"))) const void* halvenor_zone_module_locate(const char* name) {
    try {
        return date::locate_zone(name);
    } catch (...) {
        return nullptr;
    }
}

__attribute__((visibility("default"))) int halvenor_zone_module_span(const void* zone, int64_t t,
                                                                      ZoneModuleSpan* out) {
    try {
        const auto* z = static_cast<const date::time_zone*>(zone);
        const date::sys_info info = z->get_info(date::sys_seconds{std::chrono::seconds{t}});
        out->begin_s = info.begin.time_since_epoch().count();
        out->end_s = info.end.time_since_epoch().count();
        out->offset_s = static_cast<int32_t>(info.offset.count());
        out->save_s = static_cast<int32_t>(info.save.count());
        out->after_last = info.end >= kAfterLastTransition ? 1 : 0;
        copyCut(out->abbreviation, sizeof out->abbreviation, info.abbrev.c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // extern "C"
