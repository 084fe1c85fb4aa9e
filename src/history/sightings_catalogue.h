// Published catalogues of first-crescent sightings, read into plain records:
// Yallop's table of NAO Technical Note 69 (1998), the Schaefer/Odeh
// compilation used by Allawi (2022) and the ICOP reports 2009-2020. The
// format is recognised by the header line; a bad row is reported with its
// file and line and the rest of the file is still read.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// A value the catalogue does not give.
inline constexpr double kSightingNotGiven = std::numeric_limits<double>::quiet_NaN();

enum class SightingCatalogue { kYallop1998, kSchaeferOdeh, kIcop };

// Short name of a catalogue: "yallop1998", "schaefer-odeh", "icop".
const char* sightingCatalogueName(SightingCatalogue catalogue);

// One observation (or failure to see the crescent) as the catalogue gives it.
// Values a catalogue does not give are NaN (altitude: 0, sea level).
struct Sighting {
    SightingCatalogue catalogue = SightingCatalogue::kYallop1998;
    int line = 0;  // line of the row in its file, the header is line 1

    // The evening's civil date as the catalogue gives it: Yallop, the local
    // date; Schaefer/Odeh, the UT date of the best time (in the far west
    // the day after the local evening); ICOP, the report's date (its
    // sunset field gives the UT instant, which in the west falls on the
    // next UT day).
    int year = 0;
    int month = 0;
    int day = 0;

    double latitude_deg = 0.0;   // north positive
    double longitude_deg = 0.0;  // east positive
    double altitude_m = 0.0;     // 0 where not given

    // Published circumstances, in the catalogue's own convention: Yallop's
    // ARCL, ARCV and DAZ are geocentric and W' topocentric; the
    // Schaefer/Odeh values are topocentric (Odeh's convention).
    double arcl_deg = kSightingNotGiven;
    double arcv_deg = kSightingNotGiven;
    double daz_deg = kSightingNotGiven;
    double width_arcmin = kSightingNotGiven;  // Yallop's W', Odeh's W
    double q = kSightingNotGiven;             // Yallop's q as published
    double age_hours = kSightingNotGiven;     // time since conjunction (negative before it)
    double lag_minutes = kSightingNotGiven;   // moonset less sunset

    double conjunction_jd = kSightingNotGiven;     // Julian date (UT) of the conjunction
    double best_time_ut_hours = kSightingNotGiven;  // Schaefer/Odeh: the best time on the row's date
    // ICOP: sunset and moonset, hours after 0h UT of the row's date (may
    // exceed 24 when they fall on the next UT day).
    double sunset_ut_hours = kSightingNotGiven;
    double moonset_ut_hours = kSightingNotGiven;

    bool morning = false;       // a last sighting of the old crescent
    bool seen_by_eye = false;   // seen with the naked eye
    bool seen_any = false;      // seen by any means, optical aid included
    std::string observed;       // the observed result as the catalogue codes it
};

// Larger files are refused (the three catalogues are well under 1 MB).
constexpr std::size_t kMaxSightingFileBytes = 16u * 1024u * 1024u;
// At most this many bad-row messages are kept; bad_rows counts them all.
constexpr std::size_t kMaxSightingProblems = 50;

struct SightingReadResult {
    bool ok = false;  // false: the file was refused as a whole, see error
    std::string error;
    SightingCatalogue catalogue = SightingCatalogue::kYallop1998;
    std::vector<Sighting> rows;         // the good rows, in file order
    std::vector<std::string> problems;  // "file:line: what is wrong"
    std::size_t bad_rows = 0;
};

// Reads a catalogue from text; name is used in the messages.
SightingReadResult parseSightingCatalogue(std::string_view text, const std::string& name);
// Reads a catalogue file (a regular file of at most kMaxSightingFileBytes).
SightingReadResult readSightingCatalogue(const std::string& path);

// Whether a catalogue's observed code means seen by eye / seen at all.
// Codes: V, V(V), V(B), V(F), V(T) seen by eye; I(B), I(T), I(V) seen only
// with optical aid; I, I(I) not seen. False for an unknown code.
bool sightingCodeKnown(std::string_view code);
bool sightingCodeSeenByEye(std::string_view code);
bool sightingCodeSeenAny(std::string_view code);
