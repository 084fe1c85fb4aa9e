#include "gazetteer/zone_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/base/angles.h"
#include "gazetteer/gazetteer_fields.h"
#include "gazetteer/tsv_table.h"

namespace {

bool zoneBefore(const ZoneReference& a, std::string_view b) { return a.zone < b; }

}  // namespace

ZoneReferencesRead parseZoneReferences(std::string_view text, const std::string& name) {
    ZoneReferencesRead out;
    if (text.size() > kMaxZoneReferencesFileBytes) {
        out.error = name + ": larger than " + std::to_string(kMaxZoneReferencesFileBytes) + " bytes";
        return out;
    }
    const TsvTable table = splitTsvTable(text, name, {"zone", "latitude", "longitude"}, kMaxZoneReferences);
    if (!table.ok) {
        out.error = table.error;
        return out;
    }
    std::vector<ZoneReference>& zones = out.references.zones;
    for (const TsvRow& row : table.rows) {
        ZoneReference z;
        std::string why;
        if (!readZoneField(row.fields[0], &z.zone, &why) ||
            !readDegreesField(row.fields[1], "latitude", -90.0, 90.0, &z.latitude_deg, &why) ||
            !readDegreesField(row.fields[2], "longitude", -180.0, 180.0, &z.longitude_deg, &why)) {
            out.error = name + ":" + std::to_string(row.line) + ": " + why;
            zones.clear();
            return out;
        }
        zones.push_back(std::move(z));
    }
    std::stable_sort(zones.begin(), zones.end(),
                     [](const ZoneReference& a, const ZoneReference& b) { return a.zone < b.zone; });
    for (std::size_t i = 1; i < zones.size(); ++i) {
        if (zones[i].zone == zones[i - 1].zone) {
            out.error = name + ": zone \"" + zones[i].zone + "\" is listed twice";
            zones.clear();
            return out;
        }
    }
    out.ok = true;
    return out;
}

const ZoneReference* findZoneReference(const ZoneReferences& references, std::string_view zone) {
    const auto it = std::lower_bound(references.zones.begin(), references.zones.end(), zone, zoneBefore);
    return it != references.zones.end() && it->zone == zone ? &*it : nullptr;
}

std::optional<double> zoneReferenceLongitude(const ZoneReferences& references, std::string_view zone) {
    const ZoneReference* z = findZoneReference(references, zone);
    if (z == nullptr) return std::nullopt;
    return z->longitude_deg;
}

std::optional<double> longitudeFromZoneReference(const ZoneReferences& references, double longitude_deg,
                                                 std::string_view zone) {
    const std::optional<double> reference = zoneReferenceLongitude(references, zone);
    if (!reference || !std::isfinite(longitude_deg)) return std::nullopt;
    return std::fabs(intoHalfTurnDeg(longitude_deg - *reference));
}

bool liesFarFromZone(const ZoneReferences& references, double longitude_deg, std::string_view zone) {
    const std::optional<double> d = longitudeFromZoneReference(references, longitude_deg, zone);
    return d && *d > kFarFromZoneLongitudeDeg;
}

std::string zoneDistanceNote(const ZoneReferences& references, double longitude_deg, std::string_view zone) {
    if (!liesFarFromZone(references, longitude_deg, zone)) return "";
    const double d = *longitudeFromZoneReference(references, longitude_deg, zone);
    const double reference = *zoneReferenceLongitude(references, zone);
    char buf[160];
    std::snprintf(buf, sizeof buf, "the place lies %.0f\u00B0 of longitude from its zone's reference (", d);
    char ref[48];
    std::snprintf(ref, sizeof ref, ", %.2f\u00B0 %c); ", std::fabs(reference), reference < 0 ? 'W' : 'E');
    return std::string(buf) + std::string(zone) + ref + "are longitude and latitude swapped?";
}
