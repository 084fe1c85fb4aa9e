// The festival of the fixed (rabbinic) Hebrew calendar that stands beside a
// holy day of this calendar: Passover (15 Nisan), Pentecost (Shavuot,
// 6 Sivan), Trumpets (1 Tishrei), Atonement (10 Tishrei) and Tabernacles
// (15 Tishrei). The two Last High Sabbaths have none.
#pragma once

#include <cstdint>
#include <optional>

// The Julian day number of the fixed calendar's festival for holy-day row
// `index` (0..6 as the year record's rows) in civil year `civil_year`;
// nullopt for a row without one and outside the fixed calendar's years.
std::optional<int32_t> fixedFestivalBeside(int index, int32_t civil_year);

// How this calendar's Passover stands to the fixed calendar's.
enum class PassoverAgreement { kSameDay, kOneDay, kTwoDays, kMonth, kOther };
// difference = this calendar's day minus the fixed one, in days: 0 the same
// day, ±1 one day apart, ±2 two days apart, ±28..±31 a month apart (a
// lunation, a day either side), anything else other.
PassoverAgreement passoverAgreementOf(int32_t difference);
