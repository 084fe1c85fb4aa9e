#!/usr/bin/env python3
"""The iCalendar output of the times report read with python3-icalendar.

For Sydney and New York (--tz) and for a fixed zone (--zone, UTC times):
the calendar parses; its VTIMEZONE gives, at every hour of its span, the
offset of the zone database (Python's zoneinfo); every event lasts from the
sunset of its eve to the sunset of its day (the CSV's Julian dates, within
the minute the times are rounded to); UIDs are unique and the same in a
second run; --report holydays --ics-timed holds the seven holy days; at
Longyearbyen the days without sunset have no event and their neighbours
say so. Prints the size and event count of each calendar.

Usage: ics_times.py HALVENOR
"""
import bisect
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import zoneinfo

import icalendar

UNIX_EPOCH_JD = 2440587.5
UTC = datetime.timezone.utc
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(halvenor, *args):
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000")
    return subprocess.run([halvenor, *args], check=True, capture_output=True, env=env).stdout


def observances(vtimezone):
    """Sorted (utc start, offset) of the VTIMEZONE's components."""
    out = []
    for sub in vtimezone.subcomponents:
        start = sub["DTSTART"].dt  # naive local time on the clock before the change
        before = sub["TZOFFSETFROM"].td
        after = sub["TZOFFSETTO"].td
        out.append(((start - before).replace(tzinfo=UTC), after))
    out.sort(key=lambda o: o[0])
    return out


def offset_at(obs, instant):
    i = bisect.bisect_right([o[0] for o in obs], instant) - 1
    return obs[i][1] if i >= 0 else None


def to_utc(prop, obs):
    dt = prop.dt
    if dt.tzinfo is not None and dt.utcoffset() == datetime.timedelta(0) and prop.params.get("TZID") is None:
        return dt.astimezone(UTC)
    local = dt.replace(tzinfo=None)
    # The offset in force at that local time: try each observance's offset.
    for _, off in obs:
        utc = (local - off).replace(tzinfo=UTC)
        if offset_at(obs, utc) == off:
            return utc
    return None


def jd_instant(jd):
    return datetime.datetime.fromtimestamp((float(jd) - UNIX_EPOCH_JD) * 86400.0, UTC)


def check_calendar(halvenor, label, place_args, tz):
    ics = run(halvenor, "--year", "2026", "--report", "times", "--format", "ics", *place_args)
    rows = list(csv.DictReader(io.StringIO(run(halvenor, "--year", "2026", "--report", "times", "--format", "csv",
                                                *place_args).decode())))
    cal = icalendar.Calendar.from_ical(ics)
    events = [c for c in cal.walk("VEVENT")]
    zones = [c for c in cal.walk("VTIMEZONE")]
    print("%-28s %6d bytes, %3d events, %d VTIMEZONE" % (label, len(ics), len(events), len(zones)))
    check(len(events) == len(rows), "%s: %d events for %d rows" % (label, len(events), len(rows)))
    obs = []
    if tz:
        check(len(zones) == 1 and str(zones[0]["TZID"]) == tz, "%s: one VTIMEZONE %s" % (label, tz))
        obs = observances(zones[0])
        zone = zoneinfo.ZoneInfo(tz)
        # From the VTIMEZONE's first observance past the last event's end.
        t = obs[0][0]
        end = jd_instant(rows[-1]["end_jd"]) + datetime.timedelta(days=30)
        check(t < jd_instant(rows[0]["begin_jd"]), "%s: the VTIMEZONE begins after the first event" % label)
        while t < end:
            ours = offset_at(obs, t)
            check(ours == t.astimezone(zone).utcoffset(), "%s: offset %s at %s, zone database %s" % (
                label, ours, t, t.astimezone(zone).utcoffset()))
            t += datetime.timedelta(hours=1)
    else:
        check(not zones, "%s: no VTIMEZONE without --tz" % label)
    uids = [str(e["UID"]) for e in events]
    check(len(set(uids)) == len(uids), "%s: UIDs not unique" % label)
    again = icalendar.Calendar.from_ical(run(halvenor, "--year", "2026", "--report", "times", "--format", "ics",
                                             *place_args))
    check([str(e["UID"]) for e in again.walk("VEVENT")] == uids, "%s: UIDs differ between runs" % label)
    for e, row in zip(events, rows):
        start, stop = to_utc(e["DTSTART"], obs), to_utc(e["DTEND"], obs)
        if tz:
            check(e["DTSTART"].params.get("TZID") == tz, "%s: DTSTART without TZID" % label)
        begin, end = jd_instant(row["begin_jd"]), jd_instant(row["end_jd"])
        for what, got, want in (("start", start, begin), ("end", stop, end)):
            check(got is not None and abs((got - want).total_seconds()) <= 30.5,
                  "%s %s: %s %s, sunset %s" % (label, row["date"], what, got, want))
        check(str(e["SUMMARY"]) == row["day"], "%s: summary %s, day %s" % (label, e["SUMMARY"], row["day"]))
    return len(ics), len(events)


def main():
    halvenor = sys.argv[1]
    check_calendar(halvenor, "Sydney (Australia/Sydney)", ["--sunset", "151.2093,-33.8688", "--tz",
                                                           "Australia/Sydney"], "Australia/Sydney")
    check_calendar(halvenor, "New York (America/New_York)", ["--sunset", "-74.006,40.7128", "--tz",
                                                             "America/New_York"], "America/New_York")
    check_calendar(halvenor, "Sydney (--zone 10, UTC)", ["--sunset", "151.2093,-33.8688", "--zone", "10"], None)

    # JSON: one object for a year, an array for a list of years.
    place = ["--sunset", "151.2093,-33.8688", "--tz", "Australia/Sydney"]
    one = json.loads(run(halvenor, "--year", "2026", "--report", "times", "--format", "json", *place))
    many = json.loads(run(halvenor, "--years", "2026..2027", "--report", "times", "--format", "json", *place))
    check(one["year"] == 2026 and len(one["times"]) == 57 and one["place"]["tz"] == "Australia/Sydney",
          "JSON of one year")
    check([y["year"] for y in many] == [2026, 2027] and many[0] == one, "JSON of two years")

    # The holy days as timed events.
    cal = icalendar.Calendar.from_ical(run(halvenor, "--year", "2026", "--report", "holydays", "--format", "ics",
                                           "--ics-timed", "--sunset", "35.2137,31.7683", "--tz", "Asia/Jerusalem"))
    names = [str(e["SUMMARY"]) for e in cal.walk("VEVENT")]
    check(names == ["Passover", "Last High Sabbath", "Pentecost", "Trumpets", "Day of Atonement", "Tabernacles",
                    "Last High Sabbath"], "holydays --ics-timed: %s" % names)

    # Polar day and night at Longyearbyen: rows say so, the ICS leaves them out.
    args = ["--year", "2026", "--report", "times", "--sunset", "15.63,78.22", "--tz", "Arctic/Longyearbyen"]
    rows = list(csv.DictReader(io.StringIO(run(halvenor, *args, "--format", "csv").decode())))
    polar = [r for r in rows if r["begin_no_sunset"] or r["end_no_sunset"]]
    kinds = {r["begin_no_sunset"] for r in polar} | {r["end_no_sunset"] for r in polar}
    check({"polar day", "polar night"} <= kinds, "Longyearbyen: %s" % kinds)
    cal = icalendar.Calendar.from_ical(run(halvenor, *args, "--format", "ics"))
    events = list(cal.walk("VEVENT"))
    check(len(events) == len(rows) - len(polar), "Longyearbyen: %d events, %d rows, %d polar" % (
        len(events), len(rows), len(polar)))
    noted = [e for e in events if "No event for" in str(e["DESCRIPTION"])]
    check(2 <= len(noted) <= 4, "Longyearbyen: %d events note the days left out" % len(noted))
    print("Longyearbyen: %d rows, %d without sunset, %d events, %d with a note" % (len(rows), len(polar),
                                                                                    len(events), len(noted)))
    for f in failures[:40]:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
