// The field texts shared by the batch formats: civil dates, weekdays, clock
// times, UT offsets and numbers with a fixed count of decimals.
#pragma once

#include <string>

#include "records/times_record.h"
#include "records/year_record.h"

// "Y-MM-DD" in historical numbering: "34-03-22", "-1632-04-05" (1632 B.C.);
// the text reports and pages.
std::string civilDateText(const CivilDay& d);
// ISO 8601 form of the same date for CSV and JSON: astronomical year
// numbering with at least four digits ("0034-03-22"; 1 B.C. is "0000",
// 587 B.C. "-0586"). The calendar stays that of the date (calendarText).
std::string isoDateText(const CivilDay& d);
// "Julian" before 15 October 1582, "Gregorian" from then on.
const char* calendarText(const CivilDay& d);
// "SUN" .. "SAT" (the program's own weekday names; "THR" for Thursday).
const char* weekdayText(int weekday);
// "HH:MM:SS", seconds truncated as the program's formatters do.
std::string clockText(const ClockTime& c);
// "HH:MM" for a local sunset, rounded to the nearest minute (30 s and up).
std::string sunsetClockText(const ClockTime& c);
// "+02:00", "-05:00", "+05:30": an offset from UT in hours.
std::string utcOffsetText(double hours);
// "19:07 UTC+11:00", "20:12 UTC-04:00 DST": a local sunset's clock with its
// offset from UT and whether it is daylight saving time.
std::string sunsetWithOffsetText(const ClockTime& local, double offset_hours, bool daylight_saving);
// The same of a batch row's sunset; empty for none known.
std::string localSunsetText(const LocalSunset& s);
// A number with `decimals` decimals; empty for a value that is not finite.
std::string numberText(double value, int decimals);
// Yallop's q (or the criterion's value) as every format writes it: three
// decimals, as the month pages and the criterion's limits; empty for an
// evening rated Z (the moon set first, no q) or none recorded.
std::string qText(double q, char rating);
// The rating letter as text; empty for ' ' (none recorded).
std::string ratingText(char rating);
// "polar day" / "polar night" for a sunset that does not happen, else "".
const char* noSunsetText(const TimesSunset& s);
