// GENERATED FILE - do not edit.
// Made by tools/gen_lunar_tables.py on 2026-12-22 from the ELP 2000-82B lunar
// series of Chapront-Touze & Chapront (CDS VI/79, files ELP1-ELP36): the
// main problem corrected with the DE200 fit and the pure-Delaunay t and t^2
// perturbation terms, truncated to the row counts below.
//
// The six coefficient tables of the compact lunar theory. Each row:
// multipliers of D, l', l, F, then the coefficient fields of its kind.
// A hi/lo pair stands for 10000*hi + lo, both halves with the sign of the
// value.
#pragma once

#include <cstdint>

// longitude hi, lo (1e-4 arcsec), distance hi, lo (1e-4 km); kind 1
constexpr int16_t kMoonLonDistRows = 118;
extern const int16_t moonLonDist[kMoonLonDistRows][8];

// latitude hi, lo (1e-4 arcsec); kind 3
constexpr int16_t kMoonLatRows = 56;
extern const int16_t moonLat[kMoonLatRows][6];

// T terms: longitude hi, lo (1e-5 arcsec), distance hi, lo (1e-5 km); kind 1
constexpr int16_t kMoonLonDistTRows = 38;
extern const int16_t moonLonDistT[kMoonLonDistTRows][8];

// T terms: latitude (1e-5 arcsec); kind 4
constexpr int16_t kMoonLatTRows = 16;
extern const int16_t moonLatT[kMoonLatTRows][5];

// T^2 terms: longitude (1e-5 arcsec), distance (1e-5 km); kind 2
constexpr int16_t kMoonLonDistT2Rows = 25;
extern const int16_t moonLonDistT2[kMoonLonDistT2Rows][6];

// T^2 terms: latitude (1e-5 arcsec); kind 4
constexpr int16_t kMoonLatT2Rows = 12;
extern const int16_t moonLatT2[kMoonLatT2Rows][5];

// The constant distance (km) to which the distance series is added.
constexpr double kMoonMeanDistanceKm = 385000.52899;
