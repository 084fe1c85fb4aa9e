// Compact lunar theory of the Chapront kind: Delaunay-argument series of the
// truncated ELP 2000-82B (lunar_tables), secular series in T and T^2, and
// explicitly coded perturbations by Venus, the Earth, Mars, Jupiter and
// Saturn. The sums run in arc seconds (and 1e-4 / 1e-5 arc second units) and
// are converted to radians at the end.
#include "ephemeris/lunar/lunar_theory.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/lunar/lunar_tables.h"
#include "ephemeris/base/angles.h"

namespace {

constexpr double kArcsecPerTurn = 1296000.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kAuKm = 149597870.66;
// Light time: the Moon's longitude moves 0.0118 deg per Earth radius of
// parallax, about 0.7" at the mean distance.
constexpr double kLightTimeDegPerParallax = 0.0118;

// One mean element: reduce(constant + rate T) + T^2 (c[0] + c[1] T + ...).
struct MeanElement {
    double constant;  // arc seconds
    double rate;      // arc seconds per Julian century
    int count;        // number of polynomial coefficients from T^2 on
    double poly[9];
};

// The order of the elements in the argument rows below.
enum Element { kVen, kEar, kMar, kJup, kSat, kL, kD, kLp, kLm, kF, kElementCount };

const MeanElement kMeanElements[kElementCount] = {
    // Venus
    {655127.283046, 210664136.4335482, 9,
     {0.005871373088, -1.4244812531e-05, -2.26602516e-09, -3.0622898e-10, 2.509418e-13,
      4.43201e-15, 6.097e-18, -1.95e-20, -9.36e-23}},
    // Earth
    {361679.214649, 129597742.26669231, 9,
     {-0.020199859001, 8.863982531e-06, 1.515912254e-07, 1.7228268e-10, -1.226182e-12,
      -1.08402e-14, 2.846e-17, 2.976e-19, -1.16e-22}},
    // Mars
    {1279559.78866, 68905077.59284, 2, {0.00938012, -1.043e-05}},
    // Jupiter
    {123665.34212, 10925660.428608, 2, {-0.306037836351, 1.543273e-05}},
    // Saturn
    {180278.89694, 4399609.65932, 3, {0.756161437443, -6.874806e-05, 4.475946e-08}},
    // L, mean longitude of the Moon
    {785939.95571, 1732564372.4810321, 3,
     {-5.656648819743, 0.00571193103941, -8.474988994694e-05}},
    // D, mean elongation of the Moon from the Sun
    {1072260.73512, 1602961601.857139, 3,
     {-6.84696982815, -0.005829049165802, -0.0002904622145879}},
    // l', mean anomaly of the Sun
    {1287104.76154, 129596581.038354, 9,
     {-0.552891801772, 0.00014732069041, -1.1297037031e-05, -4.77258489e-08, 8.8555011e-11,
      4.237343e-13, -3.83508e-15, -1.039e-17, 1.62e-20}},
    // l, mean anomaly of the Moon
    {485868.28096, 1717915923.271723, 3,
     {31.46749587881, 0.047685960889, -0.0003421647142248}},
    // F, mean argument of latitude of the Moon
    {335779.55755, 1739527262.890358, 3,
     {-13.12045233711, -0.00113821591258, -9.646018347184e-06}},
};

double meanElement(const MeanElement& e, double T) {
    double p = e.poly[e.count - 1];
    for (int k = e.count - 2; k >= 0; --k) p = p * T + e.poly[k];
    return reduceArcseconds(e.constant + e.rate * T) + p * T * T;
}

// An explicitly coded term of the secular stages: its argument (multipliers
// of the elements plus a phase in arc seconds) and its (cos, sin)
// coefficients for each accumulator it feeds. lon1..lon3 and lat, dist are
// in the accumulators' units (1e-5 arc second and 1e-5 km per power of T);
// dist_t marks distance coefficients that carry a further factor T.
struct SecularTerm {
    int8_t mult[kElementCount];  // Ven Ear Mar Jup Sat L D l' l F
    double phase;
    double lon0[2], lon1[2], lon2[2], lon3[2], lat[2], dist[2];
    bool dist_t;
};

// Rows 1 to 15: the first stage, with the T^2 tables.
const SecularTerm kSecularFirst[] = {
    {{18, -16, 0, 0, 0, 0, 0, 0, -1, 0}, 0.0, {6.367278, 12.747036}, {23123.7, -10570.02},
     {-83.34924426569, -207.0265983256}, {0, 0}, {0, 0}, {5.01, 2.72}, false},
    {{10, -3, 0, 0, 0, 0, 0, 0, -1, 0}, 0.0, {-0.253102, 0.503359}, {1258.46, 707.29},
     {7.675550415019, 4.259228948785}, {0, 0}, {0, 0}, {0, 0}, false},
    {{8, -13, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, {-0.187231, -0.127481}, {-319.87, -18.34},
     {-15.78151611878, -19.97591916747}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 4, -8, 3, 0, 0, 0, 0, 0, 0}, 0.0, {-0.866287, 0.248192}, {41.87, 1053.97},
     {22.63992914332, -7.449434249298}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 4, -8, 3, 0, 0, 0, 0, -1, 0}, 0.0, {-0.165009, 0.044176}, {4.67, 201.55},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, {0.330401, 0.661362}, {1202.67, -555.59},
     {-0.9098794239965, -12.69918498532}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, 0, 0, -2, 0}, 0.0, {0.352185, 0.705041}, {1283.59, -586.43},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 0, 0, 2, -5, 0, 0, 0, 0, 0}, 0.0, {-0.0347, 0.160041}, {0, 0},
     {-1.329137747142, 13.8482396009}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, 0, -1}, 0.0, {0.000116, 7.06304}, {0, 298.8},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, -1.599307416839},
     {0, 0}, {0, 0}, false},
    {{0, 0, 0, 0, 0, 0, 2, -1, 0, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {-0.2655, 0}, true},
    {{0, 0, 0, 0, 0, 0, 0, 1, -1, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {-0.1568, 0}, true},
    {{0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0.1309, 0}, true},
    {{0, 0, 0, 0, 0, 0, 2, 2, -1, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0.5568, 0}, true},
    {{0, 0, 0, 0, 0, 0, 2, -1, -1, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {-0.191, 0}, true},
};
// The T^2 longitude tables enter lambda2 right after this many rows.
constexpr int kSecularFirstBeforeT2Sum = 14;

// Rows 16 to 32: the second stage, with the T tables.
const SecularTerm kSecularSecond[] = {
    {{18, -16, 0, 0, 0, 0, 0, 0, -1, -1}, -2355767.6, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0, -1127}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, 0, 0, -1, 1}, -235353.6, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0, -1123}, {0, 0}, false},
    {{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, 51987.6, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0, 1303}, {0, 0}, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 0.0, {0, 0}, {0, 0}, {0, 0}, {0, 0},
     {0, 342}, {0, 0}, false},
    {{2, -3, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, {-0.34355, -0.000276}, {105.9, 336.53},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, -2, 0, 0, 0}, 0.0, {0.074668, 0.149501}, {271.77, -124.2},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, -2, 0, -1, 0}, 0.0, {0.073444, 0.147094}, {265.24, -121.16},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, 2, 0, -1, 0}, 0.0, {0.072844, 0.145829}, {265.18, -121.29},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{18, -16, 0, 0, 0, 0, 2, 0, -2, 0}, 0.0, {0.070201, 0.140542}, {255.36, -116.79},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 1, 0, 0, 0, 0, 1, 0, 0, -1}, 0.0, {0.288209, -0.025901}, {-63.51, -240.14},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 2, 0, -3, 0, 0, 2, 0, -1, 0}, 0.0, {0.077865, 0.43846}, {210.57, 124.84},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 1, -2, 0, 0, 0, 0, 0, 0, 0}, 0.0, {-0.216579, 0.241702}, {197.67, 125.23},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 4, -8, 3, 0, 0, 0, 0, 1, 0}, 0.0, {-0.165009, 0.044176}, {4.67, 201.55},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 4, -8, 3, 0, 0, 2, 0, -1, 0}, 0.0, {-0.133533, 0.041116}, {6.95, 187.07},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 4, -8, 3, 0, 0, -2, 0, 1, 0}, 0.0, {-0.13343, 0.041079}, {6.28, 169.08},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{3, -4, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, {-0.175074, 0.003035}, {49.17, 150.57},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
    {{0, 2, 0, -3, 0, 0, 2, 0, -2, 0}, 213534.0, {0, 0}, {0, 158.4},
     {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
};

// A planetary term at T^0: coefficient (arc seconds) times sin(argument).
struct PlanetaryTerm {
    int8_t mult[kElementCount];  // Ven Ear Mar Jup Sat L D l' l F
    double phase;                // arc seconds
    double coef;                 // arc seconds
    bool latitude;               // false: longitude
};

const PlanetaryTerm kPlanetaryTerms[] = {
    {{0, 2, 0, -2, 0, 0, 2, 0, -1, 0}, 648431.172, 1.14307, false},
    {{1, -1, 0, 0, 0, 0, 0, 0, 0, 0}, 648035.568, 0.82155, false},
    {{3, -3, 0, 0, 0, 0, 2, 0, -1, 0}, 647933.184, 0.64371, false},
    {{0, 1, 0, -1, 0, 0, 0, 0, 0, 0}, 4424.04, 0.6388, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, 1, -1}, 4.68, 0.49331, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, -1, -1}, 4.68, 0.4914, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, 2.52, 0.36061, false},
    {{2, -2, 0, 0, 0, 0, 0, 0, 0, 0}, 736.2, 0.30154, false},
    {{0, 2, 0, -3, 0, 0, 2, 0, -2, 0}, 36138.2, 0.28282, false},
    {{0, 2, 0, -2, 0, 0, 2, 0, -2, 0}, 311.0, 0.24516, false},
    {{0, 1, 0, -1, 0, 0, -2, 0, 1, 0}, 6275.88, 0.21117, false},
    {{0, 2, -2, 0, 0, 0, 0, 0, 0, 0}, -846.36, 0.19444, false},
    {{0, 2, 0, -2, 0, 0, 0, 0, 0, 0}, 1569.96, -0.18457, false},
    {{0, 2, 0, -2, 0, 0, 0, 0, -1, 0}, -55.8, 0.18256, false},
    {{0, 1, 0, -1, 0, 0, -2, 0, 0, 0}, 6490.08, 0.16499, false},
    {{0, 1, 0, -2, 0, 0, 0, 0, 0, 0}, -212378.4, 0.16427, false},
    {{2, -2, 0, 0, 0, 0, -2, 0, 1, 0}, 1122.48, 0.16088, false},
    {{1, -1, 0, 0, 0, 0, 0, 0, -1, 0}, 32.04, -0.1535, false},
    {{0, 1, 0, -1, 0, 0, 0, 0, -1, 0}, 4488.88, 0.14346, false},
    {{2, -2, 0, 0, 0, 0, 2, 0, -1, 0}, -8.64, 0.13594, false},
    {{2, -2, 0, 0, 0, 0, -2, 0, 0, 0}, 1319.76, 0.13432, false},
    {{1, -1, 0, 0, 0, 0, -2, 0, 1, 0}, -56.16, -0.13122, false},
    {{1, -1, 0, 0, 0, 0, 0, 0, 1, 0}, 54.36, -0.12722, false},
    {{3, -3, 0, 0, 0, 0, 0, 0, -1, 0}, 433.8, 0.12539, false},
    {{0, 1, 0, -1, 0, 0, 0, 0, 1, 0}, 4002.12, 0.10994, false},
    {{20, -21, 0, 0, 0, 0, -2, 0, 1, 0}, -317511.72, 0.10652, false},
    {{26, -29, 0, 0, 0, 0, 0, 0, -1, 0}, 270002.52, 0.1049, false},
    {{3, -4, 0, 0, 0, 0, 1, 0, -1, 0}, -322765.56, 0.10386, false},
    {{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 648002.556, 8.04508, true},
    {{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, 996048.252, 1.51021, true},
    {{18, -16, 0, 0, 0, 0, 0, 0, -1, 1}, 95554.332, 0.63037, true},
    {{18, -16, 0, 0, 0, 0, 0, 0, -1, -1}, 95553.792, 0.63014, true},
    {{0, 0, 0, 0, 0, 1, 0, 0, -1, 0}, 2.9, 0.45587, true},
    {{0, 0, 0, 0, 0, 1, 0, 0, 1, 0}, 2.5, -0.41573, true},
    {{0, 0, 0, 0, 0, 1, 0, 0, 0, -2}, 3.2, 0.32623, true},
    {{0, 0, 0, 0, 0, 1, -2, 0, 0, 0}, 2.5, 0.29855, true},
};

// The accumulators of one evaluation: longitude at T^0 (arc seconds), its
// coefficients of T, T^2, T^3 (1e-5 arc second), latitude at T^0 (arc
// seconds), and the three series sums {longitude, latitude, distance}.
struct LunarAccumulators {
    double lon0, lon1, lon2, lon3, lat0;
    double sums[3];
};

// The sines and cosines of j times each angle for j = -8 .. 8 (index j + 8),
// taken from the shared multiple-angle rows, with j = 0 giving (sin, cos) =
// (0, 1). A row's argument is then the product of unit complex numbers
// (cos + i sin), one per angle: the addition formulas of the series, where a
// zero multiplier contributes the neutral factor.
constexpr int kMaxMultiple = 8;
constexpr int kMultipleSpan = 2 * kMaxMultiple + 1;
constexpr int kMaxAngles = 5;

struct SignedMultiples {
    double s[kMaxAngles][kMultipleSpan];
    double c[kMaxAngles][kMultipleSpan];
};

void loadSignedMultiples(const Multiples& mult, int angles, SignedMultiples* m) {
    for (int a = 0; a < angles; ++a) {
        m->s[a][kMaxMultiple] = 0.0;
        m->c[a][kMaxMultiple] = 1.0;
        for (int j = 1; j <= kMaxMultiple; ++j) {
            m->s[a][kMaxMultiple + j] = mult.sin[a][j - 1];
            m->s[a][kMaxMultiple - j] = -mult.sin[a][j - 1];
            m->c[a][kMaxMultiple + j] = mult.cos[a][j - 1];
            m->c[a][kMaxMultiple - j] = mult.cos[a][j - 1];
        }
    }
}

inline bool outOfRange(int j) { return j < -kMaxMultiple || j > kMaxMultiple; }

// (s, c) <- (s, c) * (su, cu) as unit complex numbers.
inline void combine(double su, double cu, double& s, double& c) {
    const double s_old = s;
    s = su * c + cu * s_old;
    c = cu * c - su * s_old;
}

// Adds one row's coefficient fields by kind, given the sine and cosine of
// its argument. Kind 1 skips the distance when its low half is zero.
template <int Kind>
inline void addRow(const int16_t* f, double sv, double cv, double& s0, double& s1, double& s2) {
    if constexpr (Kind == 1) {
        s0 += (10000.0 * f[0] + f[1]) * sv;
        if (f[3] != 0) s2 += (10000.0 * f[2] + f[3]) * cv;
    } else if constexpr (Kind == 2) {
        s0 += f[0] * sv;
        s2 += f[1] * cv;
    } else if constexpr (Kind == 3) {
        s1 += (10000.0 * f[0] + f[1]) * sv;
    } else {
        s1 += f[0] * sv;
    }
}

// A row whose multipliers are all zero has no argument and adds nothing; a
// multiplier beyond the tabulated multiples makes the row invalid, and it is
// skipped as well.
inline bool rowHasArgument(const int16_t* p, int angles) {
    bool any = false, bad = false;
    for (int a = 0; a < angles; ++a) {
        any = any || p[a] != 0;
        bad = bad || outOfRange(p[a]);
    }
    return any && !bad;
}

// The rows of one table of a given kind, Fields coefficient fields after the
// multipliers, each argument combined angle by angle in order.
template <int Kind, int Fields>
void sumRows(const int16_t* table, int rows, int angles, const SignedMultiples& m, double sums[3]) {
    const int stride = angles + Fields;
    for (int row = 0; row < rows; ++row) {
        const int16_t* p = table + row * stride;
        if (!rowHasArgument(p, angles)) continue;
        double sv = 0.0, cv = 1.0;
        for (int a = 0; a < angles; ++a) {
            combine(m.s[a][p[a] + kMaxMultiple], m.c[a][p[a] + kMaxMultiple], sv, cv);
        }
        addRow<Kind>(p + angles, sv, cv, sums[0], sums[1], sums[2]);
    }
}

void sumTable(const int16_t* table, int rows, int angles, int kind, const SignedMultiples& m,
              double sums[3]) {
    switch (kind) {
        case 1: sumRows<1, 4>(table, rows, angles, m, sums); break;
        case 2: sumRows<2, 2>(table, rows, angles, m, sums); break;
        case 3: sumRows<3, 2>(table, rows, angles, m, sums); break;
        case 4: sumRows<4, 1>(table, rows, angles, m, sums); break;
        default: break;  // any other kind adds nothing and reads no fields
    }
}

// The six constant tables, prepared once for the evaluation in
// lunarPosition: the same rows with their coefficients as doubles (a kind-1
// distance with a zero low half stored as 0, as the series rule skips it)
// and their arguments split into a (D, l') pair and an (l, F) pair. The
// distinct pairs are combined once per evaluation, so that a row costs one
// product of two unit complex numbers. Results equal those of
// evaluateLunarSeries up to the order of rounding.
constexpr int kAllTableRows = kMoonLonDistRows + kMoonLatRows + kMoonLonDistTRows + kMoonLatTRows +
                              kMoonLonDistT2Rows + kMoonLatT2Rows;

struct PreparedRow {
    int16_t pair_dlp, pair_lf;  // indexes into the pair lists
    double a, b;                // longitude or latitude; distance
};

struct PreparedTable {
    int kind;
    int count;
    const PreparedRow* rows;
};

struct PreparedTables {
    int dlp_count, lf_count;
    int8_t dlp[kAllTableRows][2], lf[kAllTableRows][2];
    PreparedRow rows[kAllTableRows];
    int used;
    PreparedTable lon_dist, lat, lon_dist_t, lat_t, lon_dist_t2, lat_t2;
};

int16_t pairIndex(int8_t list[][2], int* count, int j0, int j1) {
    for (int i = 0; i < *count; ++i)
        if (list[i][0] == j0 && list[i][1] == j1) return static_cast<int16_t>(i);
    list[*count][0] = static_cast<int8_t>(j0);
    list[*count][1] = static_cast<int8_t>(j1);
    return static_cast<int16_t>((*count)++);
}

PreparedTable prepareTable(const int16_t* table, int rows, int kind, PreparedTables* pt) {
    static const int kFields[5] = {0, 4, 2, 2, 1};
    const int stride = 4 + kFields[kind];
    PreparedTable out{kind, 0, pt->rows + pt->used};
    for (int r = 0; r < rows; ++r) {
        const int16_t* p = table + r * stride;
        if (!rowHasArgument(p, 4)) continue;
        const int16_t* f = p + 4;
        PreparedRow row{};
        row.pair_dlp = pairIndex(pt->dlp, &pt->dlp_count, p[0], p[1]);
        row.pair_lf = pairIndex(pt->lf, &pt->lf_count, p[2], p[3]);
        switch (kind) {
            case 1:
                row.a = 10000.0 * f[0] + f[1];
                row.b = f[3] != 0 ? 10000.0 * f[2] + f[3] : 0.0;
                break;
            case 2:
                row.a = f[0];
                row.b = f[1];
                break;
            case 3: row.a = 10000.0 * f[0] + f[1]; break;
            default: row.a = f[0]; break;
        }
        pt->rows[pt->used++] = row;
        ++out.count;
    }
    return out;
}

PreparedTables prepareTables() {
    PreparedTables pt{};
    pt.lon_dist = prepareTable(&moonLonDist[0][0], kMoonLonDistRows, 1, &pt);
    pt.lat = prepareTable(&moonLat[0][0], kMoonLatRows, 3, &pt);
    pt.lon_dist_t = prepareTable(&moonLonDistT[0][0], kMoonLonDistTRows, 1, &pt);
    pt.lat_t = prepareTable(&moonLatT[0][0], kMoonLatTRows, 4, &pt);
    pt.lon_dist_t2 = prepareTable(&moonLonDistT2[0][0], kMoonLonDistT2Rows, 2, &pt);
    pt.lat_t2 = prepareTable(&moonLatT2[0][0], kMoonLatT2Rows, 4, &pt);
    return pt;
}

const PreparedTables kPrepared = prepareTables();

// The sines and cosines of the argument pairs for the angles of date.
struct PairTrig {
    double dlp_s[kAllTableRows], dlp_c[kAllTableRows];
    double lf_s[kAllTableRows], lf_c[kAllTableRows];
};

void computePairs(const SignedMultiples& m, PairTrig* pt) {
    for (int i = 0; i < kPrepared.dlp_count; ++i) {
        const int j0 = kPrepared.dlp[i][0] + kMaxMultiple, j1 = kPrepared.dlp[i][1] + kMaxMultiple;
        double s = m.s[0][j0], c = m.c[0][j0];
        combine(m.s[1][j1], m.c[1][j1], s, c);
        pt->dlp_s[i] = s;
        pt->dlp_c[i] = c;
    }
    for (int i = 0; i < kPrepared.lf_count; ++i) {
        const int j0 = kPrepared.lf[i][0] + kMaxMultiple, j1 = kPrepared.lf[i][1] + kMaxMultiple;
        double s = m.s[2][j0], c = m.c[2][j0];
        combine(m.s[3][j1], m.c[3][j1], s, c);
        pt->lf_s[i] = s;
        pt->lf_c[i] = c;
    }
}

// Two doubles handled as one value: each operation acts on both halves
// alike, as two of the same scalar operations would.
typedef double Pair2 __attribute__((vector_size(16)));

// Adds a prepared table to sums, two partial sums for even and odd rows:
// an even row and the odd one after it go through the same steps side by
// side, the even one in the first half of each pair of values.
void sumPrepared(const PreparedTable& t, const PairTrig& pt, double sums[3]) {
    Pair2 a = {0.0, 0.0};  // a0, b0 of the even and the odd rows
    Pair2 b = {0.0, 0.0};  // a2, b2
    const bool latitude = t.kind == 3 || t.kind == 4;
    int r = 0;
    for (; r + 1 < t.count; r += 2) {
        const PreparedRow& x = t.rows[r];
        const PreparedRow& y = t.rows[r + 1];
        const Pair2 s = {pt.dlp_s[x.pair_dlp], pt.dlp_s[y.pair_dlp]};
        const Pair2 c = {pt.dlp_c[x.pair_dlp], pt.dlp_c[y.pair_dlp]};
        const Pair2 su = {pt.lf_s[x.pair_lf], pt.lf_s[y.pair_lf]};
        const Pair2 cu = {pt.lf_c[x.pair_lf], pt.lf_c[y.pair_lf]};
        // combine(su, cu, s, c) for both rows.
        const Pair2 s1 = su * c + cu * s;
        const Pair2 c1 = cu * c - su * s;
        const Pair2 ka = {x.a, y.a};
        const Pair2 kb = {x.b, y.b};
        a += ka * s1;
        b += kb * c1;
    }
    double a0 = a[0], a2 = b[0];
    const double b0 = a[1], b2 = b[1];
    if (r < t.count) {
        const PreparedRow& x = t.rows[r];
        double sx = pt.dlp_s[x.pair_dlp], cx = pt.dlp_c[x.pair_dlp];
        combine(pt.lf_s[x.pair_lf], pt.lf_c[x.pair_lf], sx, cx);
        a0 += x.a * sx;
        a2 += x.b * cx;
    }
    if (latitude) {
        sums[1] += a0 + b0;
    } else {
        sums[0] += a0 + b0;
        sums[2] += a2 + b2;
    }
}

// The explicit terms, prepared once: their planetary parts (multipliers of
// Ven, Ear, Mar, Jup, Sat, L) reduced to the distinct combinations that
// occur, whose sines and cosines are taken once per evaluation, and the
// cosine and sine of each term's constant phase. A term's argument is then
// base + phase + its Delaunay part, combined by the addition formulas.
constexpr int kPlanetaryParts = 6;
constexpr int kFirstCount = sizeof kSecularFirst / sizeof kSecularFirst[0];
constexpr int kSecondCount = sizeof kSecularSecond / sizeof kSecularSecond[0];
constexpr int kPlanetaryCount = sizeof kPlanetaryTerms / sizeof kPlanetaryTerms[0];
constexpr int kMaxBases = kFirstCount + kSecondCount + kPlanetaryCount;  // at most one each

struct TermPlan {
    int base;
    double phase_c, phase_s;
};

struct ExplicitPlan {
    int base_count;
    int8_t base[kMaxBases][kPlanetaryParts];
    TermPlan first[kFirstCount], second[kSecondCount], planetary[kPlanetaryCount];
};

TermPlan planTerm(const int8_t mult[kElementCount], double phase, ExplicitPlan* plan) {
    int b = 0;
    for (; b < plan->base_count; ++b) {
        bool same = true;
        for (int k = 0; k < kPlanetaryParts; ++k) same = same && plan->base[b][k] == mult[k];
        if (same) break;
    }
    if (b == plan->base_count) {
        for (int k = 0; k < kPlanetaryParts; ++k) plan->base[b][k] = mult[k];
        ++plan->base_count;
    }
    return {b, std::cos(phase * kRadPerArcsec), std::sin(phase * kRadPerArcsec)};
}

ExplicitPlan makeExplicitPlan() {
    ExplicitPlan plan{};
    for (int i = 0; i < kFirstCount; ++i)
        plan.first[i] = planTerm(kSecularFirst[i].mult, kSecularFirst[i].phase, &plan);
    for (int i = 0; i < kSecondCount; ++i)
        plan.second[i] = planTerm(kSecularSecond[i].mult, kSecularSecond[i].phase, &plan);
    for (int i = 0; i < kPlanetaryCount; ++i)
        plan.planetary[i] = planTerm(kPlanetaryTerms[i].mult, kPlanetaryTerms[i].phase, &plan);
    return plan;
}

const ExplicitPlan kExplicitPlan = makeExplicitPlan();

// The sine and cosine of every base combination for the elements of date.
// The multiples of each planetary longitude (up to 29 Ear) come from the
// addition formulas, one sine and cosine per element, instead of one per
// combination; the rounding this adds stays below 1e-14 radian.
struct BaseTrig {
    double s[kMaxBases], c[kMaxBases];
};

constexpr int kMaxPlanetaryMultiple = 32;

// The largest multiplier of each planetary part among the bases.
struct BaseSpan {
    int most[kPlanetaryParts];
};

BaseSpan makeBaseSpan() {
    BaseSpan span{};
    for (int b = 0; b < kExplicitPlan.base_count; ++b) {
        for (int k = 0; k < kPlanetaryParts; ++k) {
            const int m = std::abs(static_cast<int>(kExplicitPlan.base[b][k]));
            if (m > span.most[k]) span.most[k] = m;
        }
    }
    return span;
}

const BaseSpan kBaseSpan = makeBaseSpan();

void computeBases(const double el[kElementCount], BaseTrig* bt) {
    // sin and cos of j times each planetary part, j = 0 .. most.
    double ms[kPlanetaryParts][kMaxPlanetaryMultiple + 1];
    double mc[kPlanetaryParts][kMaxPlanetaryMultiple + 1];
    for (int k = 0; k < kPlanetaryParts; ++k) {
        const int most = std::min(kBaseSpan.most[k], kMaxPlanetaryMultiple);
        const double a = reduceArcseconds(el[k]) * kRadPerArcsec;
        const double s1 = std::sin(a), c1 = std::cos(a);
        ms[k][0] = 0.0;
        mc[k][0] = 1.0;
        for (int j = 1; j <= most; ++j) {
            ms[k][j] = s1 * mc[k][j - 1] + c1 * ms[k][j - 1];
            mc[k][j] = c1 * mc[k][j - 1] - s1 * ms[k][j - 1];
        }
    }
    for (int b = 0; b < kExplicitPlan.base_count; ++b) {
        double sv = 0.0, cv = 1.0;
        for (int k = 0; k < kPlanetaryParts; ++k) {
            const int m = kExplicitPlan.base[b][k];
            if (m == 0) continue;
            const int j = std::min(std::abs(m), kMaxPlanetaryMultiple);
            combine(m < 0 ? -ms[k][j] : ms[k][j], mc[k][j], sv, cv);
        }
        bt->s[b] = sv;
        bt->c[b] = cv;
    }
}

// Sine and cosine of one explicit term's argument.
void termTrig(const int8_t mult[kElementCount], const TermPlan& plan, const BaseTrig& bt,
              const SignedMultiples& m, double* s, double* c) {
    double sv = bt.s[plan.base], cv = bt.c[plan.base];
    combine(plan.phase_s, plan.phase_c, sv, cv);
    for (int a = 0; a < 4; ++a) {
        const int j = mult[kPlanetaryParts + a];
        if (j != 0) combine(m.s[a][j + kMaxMultiple], m.c[a][j + kMaxMultiple], sv, cv);
    }
    *s = sv;
    *c = cv;
}

void addSecularTerm(const SecularTerm& term, const TermPlan& plan, const BaseTrig& bt,
                    const SignedMultiples& m, double T, LunarAccumulators* acc) {
    double s, c;
    termTrig(term.mult, plan, bt, m, &s, &c);
    acc->lon0 += term.lon0[0] * c + term.lon0[1] * s;
    acc->lon1 += term.lon1[0] * c + term.lon1[1] * s;
    acc->lon2 += term.lon2[0] * c + term.lon2[1] * s;
    acc->lon3 += term.lon3[0] * c + term.lon3[1] * s;
    acc->sums[1] += term.lat[0] * c + term.lat[1] * s;
    const double r = term.dist[0] * c + term.dist[1] * s;
    acc->sums[2] += term.dist_t ? r * T : r;
}

}  // namespace

double reduceArcseconds(double x) {
    return x - kArcsecPerTurn * std::floor(x / kArcsecPerTurn);
}

void evaluateLunarSeries(const Multiples& mult, const int16_t* table, int rows, int angles, int kind,
                        double sums[3]) {
    if (table == nullptr || sums == nullptr || angles < 1 || angles > kMaxAngles) return;
    SignedMultiples m;
    loadSignedMultiples(mult, angles, &m);
    sumTable(table, rows, angles, kind, m, sums);
}

void lunarPosition(double t, double vector[3], MoonTheory& moon, SolarState& s, double jd_tdt,
                  const Trace& trace) {
    LunarAccumulators acc = {};
    const double T = (t - kJ2000) / kDaysPerCentury;

    double el[kElementCount];
    for (int k = 0; k < kElementCount; ++k) el[k] = meanElement(kMeanElements[k], T);

    sinCosMultiples(s.multiples, 0, el[kD] * kRadPerArcsec, 6);
    sinCosMultiples(s.multiples, 1, el[kLp] * kRadPerArcsec, 4);
    sinCosMultiples(s.multiples, 2, el[kLm] * kRadPerArcsec, 4);
    sinCosMultiples(s.multiples, 3, el[kF] * kRadPerArcsec, 4);
    SignedMultiples m;
    loadSignedMultiples(s.multiples, 4, &m);
    PairTrig pairs;
    computePairs(m, &pairs);
    BaseTrig bt;
    computeBases(el, &bt);

    // First secular stage: the T^2 tables and the explicit rows 1-15.
    sumPrepared(kPrepared.lon_dist_t2, pairs, acc.sums);
    sumPrepared(kPrepared.lat_t2, pairs, acc.sums);
    for (int i = 0; i < kFirstCount; ++i) {
        addSecularTerm(kSecularFirst[i], kExplicitPlan.first[i], bt, m, T, &acc);
        if (i + 1 == kSecularFirstBeforeT2Sum) acc.lon2 += acc.sums[0];
    }
    acc.sums[1] *= T;
    acc.sums[2] *= T;

    // Second secular stage: the T tables and the explicit rows 16-32.
    acc.sums[0] = 0.0;
    sumPrepared(kPrepared.lat_t, pairs, acc.sums);
    sumPrepared(kPrepared.lon_dist_t, pairs, acc.sums);
    for (int i = 0; i < kSecondCount; ++i)
        addSecularTerm(kSecularSecond[i], kExplicitPlan.second[i], bt, m, T, &acc);
    acc.lon1 += acc.sums[0];
    acc.sums[1] *= 0.1 * T;
    acc.sums[2] *= 0.1 * T;

    // Planetary terms at T^0.
    for (int i = 0; i < kPlanetaryCount; ++i) {
        const PlanetaryTerm& term = kPlanetaryTerms[i];
        double s, c;
        termTrig(term.mult, kExplicitPlan.planetary[i], bt, m, &s, &c);
        if (term.latitude) {
            acc.lat0 += term.coef * s;
        } else {
            acc.lon0 += term.coef * s;
        }
    }

    // Main series.
    acc.sums[0] = 0.0;
    sumPrepared(kPrepared.lon_dist, pairs, acc.sums);
    sumPrepared(kPrepared.lat, pairs, acc.sums);
    acc.lon0 += 1e-5 * T * (acc.lon1 + T * (acc.lon2 + T * acc.lon3));
    const double lon_arcsec = 1e-4 * acc.sums[0] + el[kL] + acc.lon0;
    const double lat_arcsec = 1e-4 * acc.sums[1] + acc.lat0;
    const double dist_km = 1e-4 * acc.sums[2] + kMoonMeanDistanceKm;

    const double x = kEarthRadiusKm / dist_km;
    moon.hp = std::asin(x);
    moon.dist_au = dist_km / kAuKm;
    moon.lon = kRadPerArcsec * reduceArcseconds(lon_arcsec);
    moon.lon -= kLightTimeDegPerParallax * kRadPerDeg * x;
    moon.lat = kRadPerArcsec * lat_arcsec;

    // Unit vector on the mean equator of date.
    const double ce = s.obliquity.cos, se = s.obliquity.sin;
    const double cb = std::cos(moon.lat), sb = std::sin(moon.lat);
    const double cl = std::cos(moon.lon), sl = std::sin(moon.lon);
    double v[3] = {cb * cl, ce * cb * sl - se * sb, se * cb * sl + ce * sb};
    for (int k = 0; k < 3; ++k) moon.vec_mean[k] = v[k];

    // Nutation always for the computation's instant, also for the earlier call.
    nutate(s.nutation, s.multiples, s.obliquity, jd_tdt, v, trace);
    for (int k = 0; k < 3; ++k) {
        moon.vec[k] = v[k];
        if (vector != nullptr) vector[k] = v[k];
    }
    moon.ra = atan2pos(v[0], v[1]);
    moon.dec = std::asin(v[2]);
}
