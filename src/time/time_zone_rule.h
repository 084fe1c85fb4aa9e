// Local clock time from the system's time-zone database, the zone a value
// passed to every conversion: the database's transitions through the date
// library (date/tz.h, reading /usr/share/zoneinfo) in the program's zone
// module (time/zone_database_module.h), and after the last one
// the rule the zone file states for the years beyond (its POSIX TZ footer),
// as the C library applies it. No process-wide zone (TZ) is touched, so
// conversions in different zones run side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "time/posix_zone_rule.h"

constexpr const char kZoneDatabaseDir[] = "/usr/share/zoneinfo";

// True for a zone name of letters, digits, '_', '+', '-' and '/', not
// beginning with '/', without an empty, "." or ".." component: a name that
// can only mean a file inside the zone database.
bool tzNameIsWellFormed(const char* name);

// True when name (already checked to be a well-formed zone name) is a zone
// file of the database: a regular file that begins with the TZif magic.
bool zoneExistsInDatabase(const char* name);

// Opens the zone module and reads the database's list of zones now (it is
// otherwise done on the first lookup): a server calls it before its
// threads start.
void loadZoneDatabase();

// Why no zone can be found ("" when zones can be): the zone module is not
// installed, or the system has no zone database.
std::string zoneSupportError();

// A zone of the database by its name.
class ZoneRule {
public:
    // Null when the name is not a zone of the database (the files of
    // posix/ and right/, "localtime" and the database's tables are not).
    static std::shared_ptr<const ZoneRule> find(const std::string& name);

    const std::string& name() const { return name_; }

    // The clock at Unix seconds t (UT); false when the instant lies beyond
    // what can be converted.
    bool stateAt(int64_t t, ZoneState* out) const;

    // For the UT Julian date jd_ut: the offset of the local clock from UT
    // in hours (daylight saving included) and whether daylight saving is in
    // force. False when the instant lies outside what can be converted.
    bool offsetAt(double jd_ut, double* offset_hours, bool* daylight_saving) const;

private:
    std::string name_;
    const void* zone_ = nullptr;  // the zone module's, for the program's life
    bool has_footer_ = false;
    PosixZoneRule footer_;
};
