// Reference positions of the Moon from the published Chapront series, for
// the lunar theory's tests. Not part of the build; compile and run with
//
//   g++ -O2 -std=c++20 -o build/elp_reference tools/elp_reference.cpp
//   build/elp_reference ../shared/data/elp2000-82b ../shared/data/elp-mpp02 tests/fixtures/lunar
//
// It writes two fixtures into the output folder:
//
// elp82b_truncation.txt: ELP 2000-82B (Chapront-Touze & Chapront, CDS VI/79),
//   the main problem (ELP1-3, coefficients corrected with the DE200 fit of
//   the authors' notice, sect. 7) plus every pure-Delaunay perturbation term
//   (ELP4-36 terms without planetary or zeta multipliers, with their powers
//   of t), at 2000 pseudo-random dates in the years -2500 .. +2500. All terms
//   use the full Delaunay polynomials of the notice, and the fixture lists
//   the four arguments so that a test can feed the very same ones to the
//   compact tables. Columns: JD (TT), D, l', l, F (degrees), longitude less
//   W1 (arc seconds), latitude (arc seconds), distance (km).
//
// elpmpp02_llr.txt: the complete ELP/MPP02 series (Chapront & Francou 2003,
//   all 35 901 terms, constants of the LLR fit) at J2000.0, then 1500
//   pseudo-random dates in 1800 .. 2100 and 500 in -2500 .. 1800. Columns: JD (TT), longitude and
//   latitude (degrees) on the mean ecliptic and equinox of date at the
//   instant t - r/c (light time), geometric distance at t (km).
//
// The tool first checks its ELP/MPP02 evaluator against the authors' check
// values (Table 8 of their note) and refuses to write anything if it fails.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kArcsecPerRad = 206264.80624709636;
constexpr double kRad = 1.0 / kArcsecPerRad;  // radians per arc second
constexpr double kJ2000 = 2451545.0;
constexpr double kLightKmPerDay = 299792.458 * 86400.0;

double dms(double d, double m, double s) { return (d * 60.0 + m) * 60.0 + s; }

double poly(const double c[5], double t) {
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int field(const std::string& s, size_t pos, size_t len) {
    return std::atoi(s.substr(pos, len).c_str());
}

double fieldD(const std::string& s, size_t pos, size_t len) {
    std::string f = s.substr(pos, len);
    for (char& c : f)
        if (c == 'D' || c == 'd') c = 'E';
    return std::atof(f.c_str());
}

// ---------------------------------------------------------------- ELP 2000-82B

struct Term82 {
    int d, lp, l, f;  // multipliers
    double s, c;      // coefficient of sin and cos of the argument
    int power;        // power of t
    int coord;        // 0 longitude, 1 latitude, 2 distance
};

std::vector<Term82> read82(const std::string& dir) {
    const double nu = 1732559343.73604, dnu = 0.55604, dnp = -0.06424;
    const double dgam = -0.08066 * kRad, de = 0.01789 * kRad, dep = -0.12879 * kRad;
    const double m = 0.074801329518, alpha = 0.002571881335;
    std::vector<Term82> terms;
    for (int file = 1; file <= 36; ++file) {
        std::vector<std::string> lines = readLines(dir + "/ELP" + std::to_string(file));
        int coord = (file - 1) % 3;
        int power = 0;
        if ((file >= 7 && file <= 9) || (file >= 13 && file <= 15) ||
            (file >= 19 && file <= 21) || (file >= 25 && file <= 27))
            power = 1;
        if (file >= 34) power = 2;
        for (size_t k = 1; k < lines.size(); ++k) {
            const std::string& s = lines[k];
            if (s.find_first_not_of(' ') == std::string::npos) continue;
            Term82 t{};
            t.power = power;
            t.coord = coord;
            if (file <= 3) {
                t.d = field(s, 0, 3);
                t.lp = field(s, 3, 3);
                t.l = field(s, 6, 3);
                t.f = field(s, 9, 3);
                double a = fieldD(s, 14, 13);
                double b[6];
                for (int j = 0; j < 6; ++j) b[j] = fieldD(s, 27 + 12 * j, 12);
                if (coord == 2) a -= 2.0 / 3.0 * a * dnu / nu;
                a += (b[0] + 2.0 * alpha / (3.0 * m) * b[4]) * (dnp / nu - m * dnu / nu) +
                     b[1] * dgam + b[2] * de + b[3] * dep;
                if (coord == 2) {
                    t.c = a;
                } else {
                    t.s = a;
                }
            } else {
                double phase, amp;
                bool pure = true;
                if (file >= 10 && file <= 21) {
                    int ints[11];
                    for (int j = 0; j < 11; ++j) ints[j] = field(s, 3 * j, 3);
                    phase = fieldD(s, 34, 9);
                    amp = fieldD(s, 44, 9);
                    if (file <= 15) {
                        for (int j = 0; j < 8; ++j) pure = pure && ints[j] == 0;
                        t.d = ints[8];
                        t.lp = 0;
                        t.l = ints[9];
                        t.f = ints[10];
                    } else {
                        for (int j = 0; j < 7; ++j) pure = pure && ints[j] == 0;
                        t.d = ints[7];
                        t.lp = ints[8];
                        t.l = ints[9];
                        t.f = ints[10];
                    }
                } else {
                    int ints[5];
                    for (int j = 0; j < 5; ++j) ints[j] = field(s, 3 * j, 3);
                    phase = fieldD(s, 16, 9);
                    amp = fieldD(s, 26, 9);
                    pure = ints[0] == 0;
                    t.d = ints[1];
                    t.lp = ints[2];
                    t.l = ints[3];
                    t.f = ints[4];
                }
                if (!pure) continue;
                double ph = phase * kPi / 180.0;
                t.s = amp * std::cos(ph);
                t.c = amp * std::sin(ph);
            }
            terms.push_back(t);
        }
    }
    return terms;
}

// Delaunay arguments of ELP 2000-82B, arc seconds (full polynomials).
void delaunay82(double t, double out[4]) {
    static const double D[5] = {dms(297, 51, 0.73512), 1602961601.4603, -5.8681, 0.006595,
                                -0.00003184};
    static const double LP[5] = {dms(357, 31, 44.79306), 129596581.0474, -0.5529, 0.000147, 0};
    static const double L[5] = {dms(134, 57, 48.28096), 1717915923.4728, 32.3893, 0.051651,
                                -0.00024470};
    static const double F[5] = {dms(93, 16, 19.55755), 1739527263.0983, -12.2505, -0.001021,
                                0.00000417};
    out[0] = poly(D, t);
    out[1] = poly(LP, t);
    out[2] = poly(L, t);
    out[3] = poly(F, t);
}

void eval82(const std::vector<Term82>& terms, double t, double args[4], double res[3]) {
    delaunay82(t, args);
    double a[4];
    for (int k = 0; k < 4; ++k) a[k] = std::fmod(args[k], 1296000.0) * kRad;
    res[0] = res[1] = res[2] = 0.0;
    for (const Term82& x : terms) {
        double arg = x.d * a[0] + x.lp * a[1] + x.l * a[2] + x.f * a[3];
        double v = x.s * std::sin(arg) + x.c * std::cos(arg);
        if (x.power == 1) v *= t;
        if (x.power == 2) v *= t * t;
        res[x.coord] += v;
    }
}

// ---------------------------------------------------------------- ELP/MPP02

struct TermMpp {
    int8_t i[13];     // D F l l' Me V T Ma J S U N zeta
    double s, c;      // sine and cosine coefficients
    int power;
    int coord;
};

struct Mpp02 {
    std::vector<TermMpp> terms;
    double w1[5], w2[5], w3[5], tt[5], om[5];  // arguments, arc seconds
    double planets[8][2];                      // Me V T Ma J S U N, linear
    double zeta[2];
};

Mpp02 readMpp02(const std::string& dir) {
    Mpp02 e{};
    // Nominal values (note Table 1) and the LLR corrections (Table 3).
    const double dw1_0 = -0.10525, dw2_0 = 0.16826, dw3_0 = -0.10760, deart_0 = -0.04012,
                 dperi = -0.04854, dw1_1 = -0.32311, dgam = 0.00069, de = 0.00005,
                 deart_1 = 0.01442, dep = 0.00226, dw2_1 = 0.08017, dw3_1 = -0.04317,
                 dw1_2 = -0.03794;
    double w1[5] = {dms(218, 18, 59.95571), 1732559343.73604, -6.8084, 0.006604, -0.00003169};
    double w2[5] = {dms(83, 21, 11.67475), 14643420.3171, -38.2631, -0.045047, 0.00021301};
    double w3[5] = {dms(125, 2, 40.39816), -6967919.5383, 6.3590, 0.007625, -0.00003586};
    double tt[5] = {dms(100, 27, 59.13885), 129597742.2930, -0.0202, 0.000009, 0.00000015};
    double om[5] = {dms(102, 56, 14.45766), 1161.24342, 0.529265, -0.00011814, 0.000011379};
    const double m = 0.074801329, alpha = 0.002571881;
    const double bp[2][5] = {
        {0.311079095, -0.004482398, -0.001102485, 0.001056062, 0.000050928},
        {-0.103837907, 0.000668287, -0.001298072, -0.000178028, -0.000037342}};
    const double nu = w1[1];
    double dWi1[2];
    for (int k = 0; k < 2; ++k) {
        double x = (k == 0 ? w2[1] : w3[1]) / nu;
        double y = m * bp[k][0] + 2.0 * alpha / 3.0 * bp[k][4];
        dWi1[k] = (x - y) * dw1_1 + (y / m) * deart_1 +
                  nu * (bp[k][1] * dgam * kRad + bp[k][2] * de * kRad + bp[k][3] * dep * kRad);
    }
    w1[0] += dw1_0;
    w1[1] += dw1_1;
    w1[2] += dw1_2;
    w2[0] += dw2_0;
    w2[1] += dw2_1 + dWi1[0];
    w3[0] += dw3_0;
    w3[1] += dw3_1 + dWi1[1];
    tt[0] += deart_0;
    tt[1] += deart_1;
    om[0] += dperi;
    for (int k = 0; k < 5; ++k) {
        e.w1[k] = w1[k];
        e.w2[k] = w2[k];
        e.w3[k] = w3[k];
        e.tt[k] = tt[k];
        e.om[k] = om[k];
    }
    const double pl[8][2] = {
        {dms(252, 15, 3.216919), 538101628.68888}, {dms(181, 58, 44.758419), 210664136.45777},
        {dms(100, 27, 59.138850), 129597742.29300}, {dms(355, 26, 3.642778), 68905077.65936},
        {dms(34, 21, 5.379392), 10925660.57335},     {dms(50, 4, 38.902495), 4399609.33632},
        {dms(314, 3, 4.354234), 1542482.57845},     {dms(304, 20, 56.808371), 786547.89700}};
    for (int k = 0; k < 8; ++k) {
        e.planets[k][0] = pl[k][0];
        e.planets[k][1] = pl[k][1];
    }
    // zeta = W1 (all its terms) + (5029.0966 - 0.29965) t
    e.zeta[0] = 0.0;
    e.zeta[1] = 5029.0966 - 0.29965;

    // Main-problem corrections (note 4.3.1).
    const double dnu = (0.55604 + dw1_1) / nu;
    const double dG = (-0.08066 + dgam) * kRad, dE = (0.01789 + de) * kRad,
                 dEp = (-0.12879 + dep) * kRad, dnp = (-0.06424 + deart_1) / nu;
    const double mm = 0.074801329518, aa = 0.002571881335;
    for (int coord = 0; coord < 3; ++coord) {
        std::vector<std::string> lines = readLines(dir + "/ELP_MAIN.S" + std::to_string(coord + 1));
        for (size_t k = 1; k < lines.size(); ++k) {
            const std::string& s = lines[k];
            if (s.size() < 27) continue;
            TermMpp t{};
            for (int j = 0; j < 4; ++j) t.i[j] = static_cast<int8_t>(field(s, 3 * j, 3));
            double a = fieldD(s, 14, 13);
            double b[6];
            for (int j = 0; j < 6; ++j) b[j] = fieldD(s, 27 + 12 * j, 12);
            if (coord == 2) a -= 2.0 / 3.0 * a * dnu;
            a += (b[0] + 2.0 * aa / (3.0 * mm) * b[4]) * (dnp - mm * dnu) + b[1] * dG +
                 b[2] * dE + b[3] * dEp;
            if (coord == 2) {
                t.c = a;
            } else {
                t.s = a;
            }
            t.coord = coord;
            e.terms.push_back(t);
        }
        lines = readLines(dir + "/ELP_PERT.S" + std::to_string(coord + 1));
        int power = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string& s = lines[k];
            if (s.find("PERTURBATIONS") != std::string::npos) {
                power = field(s, 35, 10);
                continue;
            }
            if (s.size() < 84) continue;
            TermMpp t{};
            t.s = fieldD(s, 5, 20);
            t.c = fieldD(s, 25, 20);
            for (int j = 0; j < 13; ++j) t.i[j] = static_cast<int8_t>(field(s, 45 + 3 * j, 3));
            t.power = power;
            t.coord = coord;
            e.terms.push_back(t);
        }
    }
    return e;
}

// V, U (arc seconds, inertial mean ecliptic of date from gamma'2000) and r (km).
void evalMpp02(const Mpp02& e, double t, double res[3]) {
    double W1 = poly(e.w1, t), W2 = poly(e.w2, t), W3 = poly(e.w3, t), T = poly(e.tt, t),
           Om = poly(e.om, t);
    double a[13];
    a[0] = (W1 - T + 648000.0) * kRad;  // D
    a[1] = (W1 - W3) * kRad;            // F
    a[2] = (W1 - W2) * kRad;            // l
    a[3] = (T - Om) * kRad;             // l'
    for (int k = 0; k < 8; ++k) a[4 + k] = (e.planets[k][0] + e.planets[k][1] * t) * kRad;
    a[12] = (W1 + e.zeta[1] * t) * kRad;
    for (double& x : a) x = std::fmod(x, 2.0 * kPi);
    double sum[3] = {0, 0, 0};
    double tp[4] = {1.0, t, t * t, t * t * t};
    for (const TermMpp& x : e.terms) {
        double arg = 0.0;
        for (int j = 0; j < 13; ++j)
            if (x.i[j]) arg += x.i[j] * a[j];
        sum[x.coord] += tp[x.power] * (x.s * std::sin(arg) + x.c * std::cos(arg));
    }
    res[0] = W1 + sum[0];
    res[1] = sum[1];
    res[2] = sum[2] * 384747.961370173 / 384747.980674318;
}

// Rectangular coordinates, inertial mean ecliptic and equinox of J2000, km.
void mppRect(const Mpp02& e, double jd, double xyz[3]) {
    double t = (jd - kJ2000) / 36525.0, r[3];
    evalMpp02(e, t, r);
    double V = r[0] * kRad, U = r[1] * kRad;
    double x1 = r[2] * std::cos(V) * std::cos(U), x2 = r[2] * std::sin(V) * std::cos(U),
           x3 = r[2] * std::sin(U);
    double P = t * (0.10180391e-4 + t * (0.47020439e-6 + t * (-0.5417367e-9 +
                t * (-0.2507948e-11 + t * 0.463486e-14))));
    double Q = t * (-0.113469002e-3 + t * (0.12372674e-6 + t * (0.1265417e-8 +
                t * (-0.1371808e-11 + t * -0.320334e-14))));
    double ra = 2.0 * std::sqrt(1.0 - P * P - Q * Q);
    xyz[0] = (1 - 2 * P * P) * x1 + 2 * P * Q * x2 + P * ra * x3;
    xyz[1] = 2 * P * Q * x1 + (1 - 2 * Q * Q) * x2 - Q * ra * x3;
    xyz[2] = -P * ra * x1 + Q * ra * x2 + (1 - 2 * P * P - 2 * Q * Q) * x3;
}

// Longitude and latitude (arc seconds) on the mean ecliptic and equinox of date.
void mppOfDate(const Mpp02& e, double t, double res[3]) {
    evalMpp02(e, t, res);
    double pA = t * (5029.0966 + t * (1.1120 + t * (0.000077 + t * -0.00002353)));
    res[0] += pA - 0.29965 * t;
}

double jdOfYear(double year) { return kJ2000 + (year - 2000.0) * 365.25; }

std::string today() {
    std::time_t now = std::time(nullptr);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", std::gmtime(&now));
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ELP2000-82B-DIR ELP-MPP02-DIR OUT-DIR\n", argv[0]);
        return 2;
    }
    std::string dir82 = argv[1], dirMpp = argv[2], out = argv[3];
    Mpp02 mpp = readMpp02(dirMpp);
    std::printf("ELP/MPP02: %zu terms\n", mpp.terms.size());

    // The authors' check values (LLR rows of note Table 8).
    const double check[5][4] = {
        {2444239.5, 43890.28240, 381188.72745, -31633.38165},
        {2446239.5, -313664.59645, 212007.26674, 33744.75120},
        {2448239.5, -273220.06067, -296859.76822, -34604.35700},
        {2450239.5, 171613.14280, -318097.33750, 31293.54824},
        {2452239.5, 396530.00635, 47487.92249, -36085.30903}};
    double worst = 0.0;
    for (const auto& c : check) {
        double xyz[3];
        mppRect(mpp, c[0], xyz);
        for (int k = 0; k < 3; ++k) worst = std::fmax(worst, std::fabs(xyz[k] - c[1 + k]));
    }
    std::printf("ELP/MPP02 check values: largest difference %.6f km\n", worst);
    if (worst > 1e-4) {
        std::fprintf(stderr, "ELP/MPP02 evaluator does not reproduce the check values\n");
        return 1;
    }

    std::vector<Term82> terms82 = read82(dir82);
    std::printf("ELP 2000-82B main problem + pure-Delaunay: %zu terms\n", terms82.size());

    std::mt19937_64 rng(20030501);
    const std::string date = today();
    {
        std::string path = out + "/elp82b_truncation.txt";
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return 1;
        std::fprintf(f,
                     "# GENERATED FILE - do not edit. Made by tools/elp_reference.cpp on %s\n"
                     "# from ELP 2000-82B (CDS VI/79): main problem corrected with the DE200 fit\n"
                     "# plus all pure-Delaunay perturbation terms, full Delaunay polynomials.\n"
                     "# jd_tt D l' l F (deg) lon-W1 (arcsec) lat (arcsec) dist (km)\n",
                     date.c_str());
        std::uniform_real_distribution<double> u(jdOfYear(-2500), jdOfYear(2500));
        for (int k = 0; k < 2000; ++k) {
            double jd = std::round(u(rng) * 1e4) / 1e4;
            double t = (jd - kJ2000) / 36525.0, args[4], res[3];
            eval82(terms82, t, args, res);
            std::fprintf(f, "%.4f", jd);
            for (double a : args) {
                double r = std::fmod(a, 1296000.0);
                if (r < 0) r += 1296000.0;
                std::fprintf(f, " %.12f", r / 3600.0);
            }
            std::fprintf(f, " %.6f %.6f %.6f\n", res[0], res[1], res[2]);
        }
        std::fclose(f);
    }
    {
        std::string path = out + "/elpmpp02_llr.txt";
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return 1;
        std::fprintf(f,
                     "# GENERATED FILE - do not edit. Made by tools/elp_reference.cpp on %s\n"
                     "# from the complete ELP/MPP02 series (Chapront & Francou 2003), LLR fit.\n"
                     "# jd_tt lon lat (deg, mean ecliptic and equinox of date, at t - r/c)"
                     " dist (km, at t)\n",
                     date.c_str());
        std::uniform_real_distribution<double> modern(jdOfYear(1800), jdOfYear(2100));
        std::uniform_real_distribution<double> early(jdOfYear(-2500), jdOfYear(1800));
        std::vector<double> dates = {kJ2000};
        for (int k = 0; k < 1500; ++k) dates.push_back(modern(rng));
        for (int k = 0; k < 500; ++k) dates.push_back(early(rng));
        for (double jd0 : dates) {
            double jd = std::round(jd0 * 1e4) / 1e4;
            double t = (jd - kJ2000) / 36525.0, geo[3], ret[3];
            mppOfDate(mpp, t, geo);
            double tau = geo[2] / kLightKmPerDay;
            mppOfDate(mpp, t - tau / 36525.0, ret);
            tau = ret[2] / kLightKmPerDay;
            mppOfDate(mpp, t - tau / 36525.0, ret);
            double lon = std::fmod(ret[0], 1296000.0);
            if (lon < 0) lon += 1296000.0;
            std::fprintf(f, "%.4f %.10f %.10f %.6f\n", jd, lon / 3600.0, ret[1] / 3600.0, geo[2]);
        }
        std::fclose(f);
    }
    std::printf("fixtures written to %s\n", out.c_str());
    return 0;
}
