#!/usr/bin/env python3
"""Sunset times of the times report against Debian's hebcal.

For five cities, every sunset of --report times for A.D. 2026 and 2027 (March
2026 to March 2028) is compared with the sunset hebcal prints for the same place and
zone. hebcal truncates its minutes, so its sunset lies in [HH:MM, HH:MM+1);
ours (the exact instant of the CSV's Julian date on the local clock) must lie
within one minute of that interval. The UTC offset of every row must be the
zone database's at that instant, and the Fridays before and after each clock
change are checked by name. Prints the largest difference per city.

Usage: hebcal_sunsets.py HALVENOR
"""
import csv
import datetime
import io
import re
import subprocess
import sys
import zoneinfo

UNIX_EPOCH_JD = 2440587.5

# name, latitude (deg, min, sign), longitude (deg, min, sign east), zone
CITIES = [
    ("New York", (40, 43, 1), (74, 0, -1), "America/New_York"),
    ("Los Angeles", (34, 3, 1), (118, 15, -1), "America/Los_Angeles"),
    ("London", (51, 30, 1), (0, 7, -1), "Europe/London"),
    ("Jerusalem", (31, 47, 1), (35, 14, 1), "Asia/Jerusalem"),
    ("Sydney", (33, 52, -1), (151, 13, 1), "Australia/Sydney"),
]


def degrees(dms):
    d, m, sign = dms
    return sign * (d + m / 60.0)


def hebcal_sunsets(lat, lon, zone, years):
    """Date -> (hour, minute) of hebcal's sunsets."""
    # hebcal: -l DEG,MIN with south negative; -L DEG,MIN with EAST negative.
    lat_arg = "%s%d,%d" % ("-" if lat[2] < 0 else "", lat[0], lat[1])
    lon_arg = "%s%d,%d" % ("-" if lon[2] > 0 else "", lon[0], lon[1])
    out = {}
    for year in years:
        text = subprocess.run(["hebcal", "-O", "-E", "-g", "-h", "-x", "--no-modern", "-l", lat_arg, "-L", lon_arg,
                               "-z", zone, str(year)], check=True, capture_output=True, text=True).stdout
        for m in re.finditer(r"^(\d{4}-\d\d-\d\d) Sunrise:\s*\d+:\d+; Sunset:\s*(\d+):(\d+)", text, re.M):
            out[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    return out


def main():
    halvenor = sys.argv[1]
    failures = []
    for name, lat, lon, zone in CITIES:
        tz = zoneinfo.ZoneInfo(zone)
        la, lo = degrees(lat), degrees(lon)
        doc = subprocess.run([halvenor, "--years", "2026..2027", "--report", "times", "--format", "csv", "--sunset",
                              "%.6f,%.6f" % (lo, la), "--tz", zone], check=True, capture_output=True,
                             text=True).stdout
        rows = list(csv.DictReader(io.StringIO(doc)))
        if len(rows) < 100:
            failures.append("%s: only %d rows" % (name, len(rows)))
            continue
        oracle = hebcal_sunsets(lat, lon, zone, (2026, 2027, 2028))
        worst = 0.0
        worst_outside = 0.0
        previous_offset = None
        changes = []  # (row index) where the offset of the eve changes
        for i, row in enumerate(rows):
            for side in ("begin", "end"):
                date = row[side + "_date"]
                if row[side + "_no_sunset"]:
                    failures.append("%s %s: no sunset reported" % (name, date))
                    continue
                instant = datetime.datetime.fromtimestamp((float(row[side + "_jd"]) - UNIX_EPOCH_JD) * 86400.0,
                                                          datetime.timezone.utc)
                local = instant.astimezone(tz)
                if local.date().isoformat() != date:
                    failures.append("%s %s: the sunset falls on %s" % (name, date, local.date()))
                offset = local.utcoffset()
                sign = "-" if offset < datetime.timedelta(0) else "+"
                minutes = abs(int(offset.total_seconds())) // 60
                if row[side + "_utc_offset"] != "%s%02d:%02d" % (sign, minutes // 60, minutes % 60):
                    failures.append("%s %s: offset %s, zone database %s" % (name, date, row[side + "_utc_offset"],
                                                                            offset))
                if date not in oracle:
                    failures.append("%s %s: hebcal has no sunset" % (name, date))
                    continue
                h, m = oracle[date]
                ours = local.hour * 60 + local.minute + local.second / 60.0 + local.microsecond / 6e7
                low = h * 60 + m  # hebcal's minute, truncated: the sunset lies in [low, low + 1)
                outside = max(low - ours, ours - (low + 1), 0.0)
                worst = max(worst, abs(ours - (low + 0.5)))
                worst_outside = max(worst_outside, outside)
                if outside > 1.0:
                    failures.append("%s %s: %.2f min from hebcal's %02d:%02d" % (name, date, outside, h, m))
            if previous_offset is not None and row["begin_utc_offset"] != previous_offset:
                changes.append(i)
            previous_offset = row["begin_utc_offset"]
        if len(changes) < 3:
            failures.append("%s: %d clock changes crossed, expected 3 or more" % (name, len(changes)))
        for i in changes:
            # The Sabbath rows before and after the change: the eve (a
            # Friday) on either side of it, each on its own offset.
            before = next(r for r in reversed(rows[:i]) if r["sabbath"] == "1")
            after = next(r for r in rows[i:] if r["sabbath"] == "1")
            for r in (before, after):
                if r["begin_weekday"] != "FRI":
                    failures.append("%s %s: the eve is not a Friday" % (name, r["begin_date"]))
            if before["begin_utc_offset"] == after["begin_utc_offset"]:
                failures.append("%s: no change of offset between %s and %s" % (name, before["begin_date"],
                                                                               after["begin_date"]))
            print("%-12s clock change: FRI %s %s %s, FRI %s %s %s (hebcal %02d:%02d, %02d:%02d)" % (
                name, before["begin_date"], before["begin_local"], before["begin_utc_offset"], after["begin_date"],
                after["begin_local"], after["begin_utc_offset"], *oracle[before["begin_date"]],
                *oracle[after["begin_date"]]))
        print("%-12s %3d sunsets, largest difference from the middle of hebcal's minute %.2f min, "
              "largest distance outside it %.2f min" % (name, 2 * len(rows), worst, worst_outside))
    for f in failures[:40]:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
