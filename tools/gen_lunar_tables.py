#!/usr/bin/env python3
"""Generate the six compact lunar coefficient tables from ELP 2000-82B.

Usage: tools/gen_lunar_tables.py DATA_DIR [OUT_DIR]

DATA_DIR is the folder holding the ELP 2000-82B files ELP1 ... ELP36
(Chapront-Touze & Chapront, CDS catalogue VI/79). OUT_DIR defaults to
src/ephemeris/lunar next to this script; the tool writes lunar_tables.h and
lunar_tables.cpp there.

How each table derives from the series:
  moonLonDist   ELP1 (sine, longitude) + ELP3 (cosine, distance), main problem,
                coefficients corrected with the DE200 fit; units 1e-4" / 1e-4 km.
  moonLat       ELP2, main problem, corrected; 1e-4".
  moonLonDistT  pure-Delaunay terms of ELP7, 13, 19, 25 / ELP9, 15, 21, 27,
                coefficient of t; 1e-5" / 1e-5 km.
  moonLatT      pure-Delaunay terms of ELP8, 14, 20, 26; 1e-5".
  moonLonDistT2 ELP34 / ELP36, coefficient of t^2; 1e-5" / 1e-5 km.
  moonLatT2     ELP35; 1e-5".
Multipliers in the order D, l', l, F with the first non-zero one made
positive; terms with the same multipliers are added. Every table starts with
its three leading rows; the rest follow in decreasing weight (latitude:
|coefficient|; combined tables: max(|longitude"|, |distance km| * 206264.8 /
385000)), ties in ascending order of the multiplier tuple, until the row count
is reached. Multipliers are limited to |D| <= 6 and |l'|, |l|, |F| <= 4.
"""

import datetime
import math
import os
import sys

ARCSEC_PER_RAD = 206264.80624709636

# The DE200 fit of the main-problem coefficients (notice sect. 7).
NU = 1732559343.73604          # W1 rate, "/cy
DELTA_NU = 0.55604             # "/cy
DELTA_NP = -0.06424            # "/cy
DELTA_GAMMA = -0.08066 / ARCSEC_PER_RAD
DELTA_E = 0.01789 / ARCSEC_PER_RAD
DELTA_EP = -0.12879 / ARCSEC_PER_RAD
M_RATIO = 0.074801329518
ALPHA = 0.002571881335

MAX_MULT = (6, 4, 4, 4)
MEAN_DISTANCE_KM = 385000.0


def read_main(path, distance):
    """Main-problem file: {(D, l', l, F): corrected A}."""
    terms = {}
    with open(path) as f:
        next(f)
        for line in f:
            if not line.strip():
                continue
            mult = tuple(int(line[3 * k:3 * k + 3]) for k in range(4))
            a = float(line[14:27])
            b = [float(line[27 + 12 * k:39 + 12 * k]) for k in range(6)]
            if distance:
                a -= 2.0 / 3.0 * a * DELTA_NU / NU
            a += ((b[0] + 2.0 * ALPHA / (3.0 * M_RATIO) * b[4])
                  * (DELTA_NP / NU - M_RATIO * DELTA_NU / NU)
                  + b[1] * DELTA_GAMMA + b[2] * DELTA_E + b[3] * DELTA_EP)
            terms[mult] = terms.get(mult, 0.0) + a
    return terms


def read_perturbation(path):
    """Perturbation file: list of (D, l', l, F), phase (deg), A for the
    pure-Delaunay terms A sin(args + phase)."""
    number = int(os.path.basename(path)[3:])
    out = []
    with open(path) as f:
        next(f)
        for line in f:
            if not line.strip():
                continue
            if 10 <= number <= 21:
                ints = [int(line[3 * k:3 * k + 3]) for k in range(11)]
                phase = float(line[34:43])
                amp = float(line[44:53])
                if number <= 15:   # Me V T Ma J S U N D l F
                    others, (d, l, f_) = ints[:8], ints[8:]
                    mult = (d, 0, l, f_)
                else:              # Me V T Ma J S U D l' l F
                    others, mult = ints[:7], tuple(ints[7:])
            else:                  # zeta D l' l F
                ints = [int(line[3 * k:3 * k + 3]) for k in range(5)]
                phase = float(line[16:25])
                amp = float(line[26:35])
                others, mult = ints[:1], tuple(ints[1:])
            if any(others):
                continue
            out.append((tuple(mult), phase, amp))
    return out


def normalise(mult, coef, sine):
    """Make the first non-zero multiplier positive."""
    for m in mult:
        if m != 0:
            if m < 0:
                return tuple(-x for x in mult), (-coef if sine else coef)
            break
    return mult, coef


def accumulate(table, mult, coef, sine):
    mult, coef = normalise(mult, coef, sine)
    table[mult] = table.get(mult, 0.0) + coef


def fits(mult):
    return any(mult) and all(abs(m) <= lim for m, lim in zip(mult, MAX_MULT))


def perturbation_series(data, files, sine):
    table = {}
    for n in files:
        for mult, phase, amp in read_perturbation(os.path.join(data, "ELP%d" % n)):
            ph = math.radians(phase)
            coef = amp * math.cos(ph) if sine else amp * math.sin(ph)
            accumulate(table, mult, coef, sine)
    return table


def main_series(data, n, distance):
    table = {}
    for mult, a in read_main(os.path.join(data, "ELP%d" % n), distance).items():
        accumulate(table, mult, a, not distance)
    return table


def split(v):
    hi = int(math.copysign(abs(v) // 10000, v)) if v != 0 else 0
    return hi, v - 10000 * hi


def select(first, candidates, weight, rows):
    rest = sorted((m for m in candidates if m not in first),
                  key=lambda m: (-weight(m), m))
    chosen = list(first) + rest[:rows - len(first)]
    if len(chosen) != rows:
        sys.exit("not enough candidates for a table of %d rows" % rows)
    return chosen


def combined_table(lon, dist, unit, rows, first):
    lon_u = {m: round(c * unit) for m, c in lon.items() if fits(m)}
    dist_u = {m: round(c * unit) for m, c in dist.items() if fits(m)}
    cands = {m for m in set(lon_u) | set(dist_u)
             if lon_u.get(m, 0) != 0 or dist_u.get(m, 0) != 0}

    def weight(m):
        return max(abs(lon_u.get(m, 0)),
                   abs(dist_u.get(m, 0)) * 206264.8 / MEAN_DISTANCE_KM)
    chosen = select(first, cands, weight, rows)
    return [(m, lon_u.get(m, 0), dist_u.get(m, 0)) for m in chosen]


def latitude_table(lat, unit, rows, first):
    lat_u = {m: round(c * unit) for m, c in lat.items() if fits(m)}
    cands = {m for m, v in lat_u.items() if v != 0}
    chosen = select(first, cands, lambda m: abs(lat_u[m]), rows)
    return [(m, lat_u[m]) for m in chosen]


def check_int16(values, name):
    for v in values:
        if not -32768 <= v <= 32767:
            sys.exit("%s: value %d does not fit 16 bits" % (name, v))


def fmt_row(fields):
    return "    {" + ", ".join("%d" % v for v in fields) + "},"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    data = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        here, "..", "src", "ephemeris", "lunar")

    lon0 = main_series(data, 1, False)
    lat0 = main_series(data, 2, False)
    dist0 = main_series(data, 3, True)
    lon1 = perturbation_series(data, (7, 13, 19, 25), True)
    lat1 = perturbation_series(data, (8, 14, 20, 26), True)
    dist1 = perturbation_series(data, (9, 15, 21, 27), False)
    lon2 = perturbation_series(data, (34,), True)
    lat2 = perturbation_series(data, (35,), True)
    dist2 = perturbation_series(data, (36,), False)

    const_dist = dist0.get((0, 0, 0, 0), 0.0)

    tables = []  # (name, rows, kind comment, field count, list of int rows)

    def kind1(name, lon, dist, unit, rows, first, what):
        out = []
        for m, lv, dv in combined_table(lon, dist, unit, rows, first):
            if dv != 0 and dv % 10000 == 0:
                sys.exit("%s: distance %d has a zero low half" % (name, dv))
            out.append(list(m) + list(split(lv)) + list(split(dv)))
        tables.append((name, rows, what, 8, out))

    def kind2(name, lon, dist, unit, rows, first, what):
        out = [list(m) + [lv, dv]
               for m, lv, dv in combined_table(lon, dist, unit, rows, first)]
        tables.append((name, rows, what, 6, out))

    def kind3(name, lat, unit, rows, first, what):
        out = [list(m) + list(split(v))
               for m, v in latitude_table(lat, unit, rows, first)]
        tables.append((name, rows, what, 6, out))

    def kind4(name, lat, unit, rows, first, what):
        out = [list(m) + [v] for m, v in latitude_table(lat, unit, rows, first)]
        tables.append((name, rows, what, 5, out))

    kind1("moonLonDist", lon0, dist0, 1e4, 118,
          [(0, 0, 1, 0), (2, 0, -1, 0), (2, 0, 0, 0)],
          "longitude hi, lo (1e-4 arcsec), distance hi, lo (1e-4 km); kind 1")
    kind3("moonLat", lat0, 1e4, 56,
          [(0, 0, 0, 1), (0, 0, 1, 1), (0, 0, 1, -1)],
          "latitude hi, lo (1e-4 arcsec); kind 3")
    kind1("moonLonDistT", lon1, dist1, 1e5, 38,
          [(0, 1, 0, 0), (2, -1, -1, 0), (2, -1, 0, 0)],
          "T terms: longitude hi, lo (1e-5 arcsec), distance hi, lo (1e-5 km); kind 1")
    kind4("moonLatT", lat1, 1e5, 16,
          [(2, -1, 0, -1), (2, 1, 0, -1), (2, -1, -1, 1)],
          "T terms: latitude (1e-5 arcsec); kind 4")
    kind2("moonLonDistT2", lon2, dist2, 1e5, 25,
          [(0, 1, 0, 0), (2, -1, -1, 0), (2, -1, 0, 0)],
          "T^2 terms: longitude (1e-5 arcsec), distance (1e-5 km); kind 2")
    kind4("moonLatT2", lat2, 1e5, 12,
          [(2, -1, 0, -1), (2, 1, 0, -1), (2, -1, 0, 1)],
          "T^2 terms: latitude (1e-5 arcsec); kind 4")

    for name, rows, _, width, out in tables:
        for r in out:
            check_int16(r, name)

    today = datetime.date.today().isoformat()
    header = (
        "// GENERATED FILE - do not edit.\n"
        "// Made by tools/gen_lunar_tables.py on %s from the ELP 2000-82B lunar\n"
        "// series of Chapront-Touze & Chapront (CDS VI/79, files ELP1-ELP36): the\n"
        "// main problem corrected with the DE200 fit and the pure-Delaunay t and t^2\n"
        "// perturbation terms, truncated to the row counts below.\n" % today)

    with open(os.path.join(out_dir, "lunar_tables.h"), "w") as f:
        f.write(header)
        f.write("//\n// The six coefficient tables of the compact lunar theory. Each row:\n"
                "// multipliers of D, l', l, F, then the coefficient fields of its kind.\n"
                "// A hi/lo pair stands for 10000*hi + lo, both halves with the sign of the\n"
                "// value.\n#pragma once\n\n#include <cstdint>\n\n")
        for name, rows, what, width, _ in tables:
            const = "k" + name[0].upper() + name[1:] + "Rows"
            f.write("// %s\n" % what)
            f.write("constexpr int16_t %s = %d;\n" % (const, rows))
            f.write("extern const int16_t %s[%s][%d];\n\n" % (name, const, width))
        f.write("// The constant distance (km) to which the distance series is added.\n")
        f.write("constexpr double kMoonMeanDistanceKm = %.5f;\n" % const_dist)

    with open(os.path.join(out_dir, "lunar_tables.cpp"), "w") as f:
        f.write(header)
        f.write('#include "ephemeris/lunar/lunar_tables.h"\n')
        for name, rows, what, width, out in tables:
            const = "k" + name[0].upper() + name[1:] + "Rows"
            f.write("\n// %s\n" % what)
            f.write("const int16_t %s[%s][%d] = {\n" % (name, const, width))
            for r in out:
                f.write(fmt_row(r) + "\n")
            f.write("};\n")

    print("constant distance %.5f km" % const_dist)
    for name, rows, _, _, out in tables:
        print(name, rows, "rows; first:", out[:3])


if __name__ == "__main__":
    main()
