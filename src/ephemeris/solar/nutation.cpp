// IAU 1980 theory of nutation (Wahr 1981; Seidelmann 1982), 106 terms, and
// the tables of sines and cosines of multiple angles that the lunar theory
// shares.
#include "ephemeris/solar/nutation.h"

#include <cmath>
#include <cstdlib>

#include "ephemeris/base/angles.h"
#include "ephemeris/solar/vector_reductions.h"
#include "ephemeris/solar/nutation_terms.h"
#include "ephemeris/solar/precession.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr int kMultipleColumns = 8;

// Fundamental argument in radians from its IAU 1980 polynomial in degrees.
double argument(double c0, double c1, double c2, double c3, double T) {
    return mod360(((c3 * T + c2) * T + c1) * T + c0) * kRadPerDeg;
}

// The series rows prepared once for evaluation: for each row the non-zero
// multipliers as places in the flattened multiple-angle tables (the sine's
// place in a table of the sines followed by their negatives, for the sign),
// and the coefficients as doubles, so the sum runs without testing every
// multiplier of every row or converting a coefficient on every date.
constexpr int kTableCells = 5 * kMultipleColumns;
struct PreparedFactor {
    int8_t sin_at;  // 0..39 the sine, 40..79 its negative
    int8_t cos_at;  // 0..39
};
struct PreparedRow {
    int8_t count;
    PreparedFactor factor[5];
    double lon, lon_rate;  // 0.0001 * column 5, 0.00001 * column 6
    double obl, obl_rate;  // 0.0001 * column 7, 0.00001 * column 8
};
struct PreparedSeries {
    PreparedRow row[kNutationTermCount];
    int rate_rows;  // the rows from this one on have no rates
};

PreparedSeries prepareSeries() {
    PreparedSeries series{};
    for (int r = 0; r < kNutationTermCount; ++r) {
        PreparedRow& row = series.row[r];
        const int16_t* term = nutation_terms[r];
        for (int k = 0; k < 5; ++k) {
            const int m = term[k];
            if (m == 0) continue;
            const int at = k * kMultipleColumns + std::abs(m) - 1;
            const int sin_at = m < 0 ? at + kTableCells : at;
            row.factor[row.count++] = {static_cast<int8_t>(sin_at), static_cast<int8_t>(at)};
        }
        row.lon = 0.0001 * term[5];
        row.lon_rate = 0.00001 * term[6];
        row.obl = 0.0001 * term[7];
        row.obl_rate = 0.00001 * term[8];
        if (term[6] != 0 || term[8] != 0) series.rate_rows = r + 1;
    }
    return series;
}

const PreparedSeries& preparedSeries() {
    static const PreparedSeries series = prepareSeries();
    return series;
}

// Adds rows first .. last - 1 of the series to the sums, in order; with
// Rates, the rates times T into their coefficients.
template <bool Rates>
void addRows(const PreparedSeries& series, int first, int last, const double* sines, const double* cosines,
             double T, double& dpsi, double& deps) {
    for (int r = first; r < last; ++r) {
        const PreparedRow& row = series.row[r];
        if (row.count == 0) continue;
        // Sine and cosine of the row's argument by the addition formulas,
        // starting from its first non-zero multiplier (every row has one).
        double S = sines[row.factor[0].sin_at];
        double C = cosines[row.factor[0].cos_at];
        for (int i = 1; i < row.count; ++i) {
            const double s = sines[row.factor[i].sin_at];
            const double c = cosines[row.factor[i].cos_at];
            const double S1 = s * C + c * S;
            C = c * C - s * S;
            S = S1;
        }
        double a = row.lon;
        double b = row.obl;
        if (Rates) {
            if (row.lon_rate != 0.0) a += row.lon_rate * T;
            if (row.obl_rate != 0.0) b += row.obl_rate * T;
        }
        dpsi += a * S;
        deps += b * C;
    }
}

// R1(-eps') R3(-dpsi) R1(eps) for the mean obliquity eps (its cosine and
// sine ce, se), arranged so that the small differences are formed without
// cancellation; nutate subtracts r[0][1], r[0][2] and r[1][2].
void buildRotation(NutationRotation& rot, double eps, double ce, double se, double dpsi, double deps) {
    const double eps_true = eps + deps;
    const double cet = std::cos(eps_true), set = std::sin(eps_true);
    const double cp = std::cos(dpsi), sp = std::sin(dpsi);
    const double sde = std::sin(deps);
    rot.r[0][0] = cp;
    rot.r[0][1] = sp * ce;
    rot.r[0][2] = sp * se;
    rot.r[1][0] = sp * cet;
    rot.r[1][1] = ce * cp * cet + se * set;
    rot.r[1][2] = sde + (1.0 - cp) * se * cet;
    rot.r[2][0] = sp * set;
    rot.r[2][1] = sde + (cp - 1.0) * ce * set;
    rot.r[2][2] = se * cp * set + ce * cet;
    rot.mean_obliquity = eps;
    rot.longitude = dpsi;
    rot.obliquity = deps;
    rot.built = true;
}

}  // namespace

void sinCosMultiples(Multiples& m, int16_t k, double a, int16_t n) {
    if (k < 0 || k >= 5) return;
    if (n > kMultipleColumns) n = kMultipleColumns;
    double su = std::sin(a);
    double cu = std::cos(a);
    double* sv = m.sin[k];
    double* cv = m.cos[k];
    sv[0] = su;
    cv[0] = cu;
    sv[1] = 2.0 * su * cu;
    cv[1] = cu * cu - su * su;
    for (int j = 2; j < n; ++j) {
        sv[j] = su * cv[j - 1] + cu * sv[j - 1];
        cv[j] = cu * cv[j - 1] - su * sv[j - 1];
    }
}

void nutationAngles(Nutation& nut, Multiples& m, double J) {
    if (J == nut.date) return;
    nut.date = J;
    double T = (J - kJ2000) / kDaysPerCentury;

    double node = argument(125.0445222, -1934.1362608, 0.00207083, 0.00000222, T);
    double lp = argument(357.5277233, 35999.05034, -0.0001603, -0.00000333, T);
    double l = argument(134.9629814, 477198.8673981, 0.0086972, 0.00001778, T);
    double F = argument(93.2719103, 483202.0175381, -0.0036825, 0.000003056, T);
    double D = argument(297.8503631, 445267.11148, -0.0019142, 0.000005278, T);

    // Rows in the order of the series' multipliers: l, l', F, D, Omega.
    sinCosMultiples(m, 0, l, 3);
    sinCosMultiples(m, 1, lp, 2);
    sinCosMultiples(m, 2, F, 4);
    sinCosMultiples(m, 3, D, 4);
    sinCosMultiples(m, 4, node, 2);

    // The leading term, argument Omega, arc seconds.
    double dpsi = (-17.1996 - 0.01742 * T) * m.sin[4][0];
    double deps = (9.2025 + 0.00089 * T) * m.cos[4][0];

    // The sines and their negatives, and the cosines, as flat tables.
    double sines[2 * kTableCells];
    const double* cosines = &m.cos[0][0];
    for (int i = 0; i < kTableCells; ++i) {
        sines[i] = (&m.sin[0][0])[i];
        sines[i + kTableCells] = -sines[i];
    }

    const PreparedSeries& series = preparedSeries();
    addRows<true>(series, 0, series.rate_rows, sines, cosines, T, dpsi, deps);
    addRows<false>(series, series.rate_rows, kNutationTermCount, sines, cosines, T, dpsi, deps);
    nut.longitude = dpsi * kRadPerArcsec;
    nut.obliquity = deps * kRadPerArcsec;
}

void nutate(Nutation& nut, Multiples& m, Obliquity& o, double J, double p[3], const Trace& trace) {
    nutationAngles(nut, m, J);
    obliquity(o, J);
    NutationRotation& rot = nut.rotation;
    // The rotation of the same three angles is built once.
    if (!rot.built || rot.mean_obliquity != o.mean || rot.longitude != nut.longitude ||
        rot.obliquity != nut.obliquity) {
        buildRotation(rot, o.mean, o.cos, o.sin, nut.longitude, nut.obliquity);
    }
    const double(&r)[3][3] = rot.r;

    double x = p[0], y = p[1], z = p[2];
    double q[3];
    q[0] = r[0][0] * x - r[0][1] * y - r[0][2] * z;
    q[1] = r[1][0] * x + r[1][1] * y - r[1][2] * z;
    q[2] = r[2][0] * x + r[2][1] * y + r[2][2] * z;

    double dq[3] = {q[0] - x, q[1] - y, q[2] - z};
    showCorrection("nutation", p, dq, trace);
    for (int k = 0; k < 3; ++k) p[k] = q[k];
}
