// The program's zone module (halvenor-zones.so): the system's time-zone
// database read through the date library (date/tz.h), behind a plain C
// interface. The program opens it (dlopen) the first time a zone is named,
// so that a run without a zone maps neither the date library nor the
// shared C++ runtime it is built on; and no C++ object, exception or
// allocation crosses between the two.
#pragma once

#include <cstddef>
#include <cstdint>

// The module's file name, and the version of the interface below: the
// program refuses a module of another version.
constexpr const char kZoneModuleFileName[] = "halvenor-zones.so";
constexpr int kZoneModuleInterfaceVersion = 1;

// The span of one clock of a zone, as the database states it.
struct ZoneModuleSpan {
    int64_t begin_s;  // Unix seconds (UT) the span begins
    int64_t end_s;    // and ends (exclusive)
    int32_t offset_s;     // local = UT + offset
    int32_t save_s;       // of it, daylight saving (0 when none)
    int32_t after_last;   // 1: the span after the zone file's last transition
    char abbreviation[16];  // NUL-terminated, cut to fit
};

extern "C" {
// The interface version the module was built with.
typedef int (*ZoneModuleVersionFn)();
// Reads the database's list of zones; 0 with the reason in error
// (NUL-terminated, cut to error_size) when there is no database.
typedef int (*ZoneModuleLoadFn)(char* error, size_t error_size);
// The zone of that name, or null when the database has none: an opaque
// handle, valid for the process's life.
typedef const void* (*ZoneModuleLocateFn)(const char* name);
// The span holding Unix second t of a located zone; 0 when t lies beyond
// what the database converts.
typedef int (*ZoneModuleSpanFn)(const void* zone, int64_t t, ZoneModuleSpan* out);
}

// The functions' names in the module.
constexpr const char kZoneModuleVersionName[] = "halvenor_zone_module_version";
constexpr const char kZoneModuleLoadName[] = "halvenor_zone_module_load";
constexpr const char kZoneModuleLocateName[] = "halvenor_zone_module_locate";
constexpr const char kZoneModuleSpanName[] = "halvenor_zone_module_span";
