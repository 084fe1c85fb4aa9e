// Delta T = TT - UT in seconds: parabolas for the deep past and the far
// future, polynomial fits for -500..1600 and the present, and the yearly
// observed table 1620-1994 with fourth-difference interpolation (or, on
// request, a polynomial set for the same years).
//
// The year argument Y is 1999 + (JD_UT - 2451545) / 365.25, so Y = 1999.0 is
// J2000.0 and Y + 1 is the calendar year.
#include "time/delta_t.h"

#include <cmath>



namespace {

constexpr double kDaysPerJulianYear = 365.25;

// Earliest year of the model (2489 B.C.) and the cut-off of the correction
// for Joshua's long day, both in the year argument Y.
constexpr double kEarliestY = -2489.0;
constexpr double kJoshuaCutoffY = -1591.4349012923;

// The table carries a lunar tidal acceleration of -26"/cy^2; this refers it
// to the -23.8946"/cy^2 of the lunar theory: -0.000091 (n-dot + 26) 1e4.
constexpr double kTidalCorrection = -1.915914;  // seconds per (century)^2

constexpr double kUnknownSigma = -999.0;

// The formula text of the era used, kept for the caller.
void printFormula(const char** out, const char* text) { *out = text; }

// Uncertainty of Delta T in seconds: random-walk growth away from the
// observed era, parabolic in the historical era.
double sigmaFor(double Y) {
    if (!(Y >= kEarliestY)) return kUnknownSigma;
    if (Y <= -1000.0) {
        double T = -Y - 500.0;
        return std::sqrt(T * 0.058 / 3.0 * (T / 2500.0 + 1.0)) * T * kDaysPerJulianYear / 1000.0;
    }
    if (Y <= 1319.0) {
        double T = (Y - 1819.0) / 100.0;
        return 0.8 * T * T;
    }
    if (Y <= 1599.0) return 20.0;
    if (Y <= 1799.0) return 5.0;
    if (Y <= 1899.0) return 1.0;
    if (Y <= 2011.0) return 0.1;
    double T = Y - 2006.0;
    return std::sqrt(T * 0.058 / 3.0 * (T / 2500.0 + 1.0)) * T * kDaysPerJulianYear / 1000.0;
}

// 63.86 s at 2000.0: the fit of the years 1985-2004, T = Y - 1999.
double presentFit(double T) {
    return ((((0.00002373599 * T + 0.000651814) * T + 0.0017275) * T - 0.060374) * T + 0.3345) * T +
           63.86;
}

// Yearly table with differences up to the fourth order, then the tidal
// term; seconds. 1619 < Y < 1992.
double tableDeltaT(double Y) {
    constexpr int N = kDeltaTTableSize;
    const int16_t* tab = delta_t_table;
    double calendar_year = Y + 1.0;
    double F = std::floor(calendar_year);
    double p = calendar_year - F;
    int i = static_cast<int>(F) - 1620;
    if (i < 0) i = 0;  // the era's bounds keep i in 0..372
    if (i > N - 1) i = N - 1;

    double dt = tab[i];
    if (i + 1 < N) {
        dt += (tab[i + 1] - tab[i]) * p;
        if (i >= 1 && i + 2 < N) {
            int d[5];
            for (int j = 0; j < 5; ++j) {
                int lower = i - 2 + j;
                int upper = i - 1 + j;
                d[j] = (lower < 0 || upper >= N) ? 0 : tab[upper] - tab[lower];
            }
            for (int j = 0; j < 4; ++j) d[j] = d[j + 1] - d[j];
            double B = 0.25 * p * (p - 1.0);
            dt += B * (d[1] + d[2]);
            for (int j = 0; j < 3; ++j) d[j] = d[j + 1] - d[j];
            B = 2.0 * B / 3.0;
            dt += d[1] * (p - 0.5) * B;
            if (i >= 2 && i + 3 <= N) {
                for (int j = 0; j < 2; ++j) d[j] = d[j + 1] - d[j];
                B = 0.125 * B * (p + 1.0) * (p - 2.0);
                dt += B * (d[0] + d[1]);
            }
        }
    }
    dt *= 0.01;
    if (Y < 1954.0) {
        double B = 0.01 * (1954.0 - Y);
        dt += kTidalCorrection * B * B;
    }
    return dt;
}

// The polynomial set for the table era, 1599 <= Y < 2004; seconds.
double polynomialDeltaT(double Y, const char** formula) {
    double T;
    if (Y < 1699.0) {
        T = Y - 1599.0;
        printFormula(formula, "120-0.9808T-0.01532T^2+T^3/7129, T=Y-1599");
        return 120.0 - 0.9808 * T - 0.01532 * T * T + T * T * T / 7129.0;
    }
    if (Y < 1799.0) {
        T = Y - 1699.0;
        printFormula(formula, "8.83+0.1603T-0.0059285T^2+0.00013336T^3-T^4/1174000, T=Y-1699");
        return (((-1.0 / 1174000.0 * T + 0.00013336) * T - 0.0059285) * T + 0.1603) * T + 8.83;
    }
    if (Y < 1859.0) {
        T = Y - 1799.0;
        printFormula(formula,
            "13.72-0.332447T+0.0068612T^2+0.0041116T^3-0.00037436T^4+0.0000121272T^5\n"
            "              -0.0000001699T^6+0.000000000875T^7, T=Y-1799");
        return ((((((0.000000000875 * T - 0.0000001699) * T + 0.0000121272) * T - 0.00037436) * T +
                  0.0041116) * T + 0.0068612) * T - 0.332447) * T + 13.72;
    }
    if (Y < 1899.0) {
        T = Y - 1859.0;
        printFormula(formula,
            "7.62+0.5737T-0.251754T^2+0.01680668T^3\n"
            "              -0.0004473624T^4+T^5/233174, T=Y-1859");
        return ((((T / 233174.0 - 0.0004473624) * T + 0.01680668) * T - 0.251754) * T + 0.5737) * T +
               7.62;
    }
    if (Y < 1919.0) {
        T = Y - 1899.0;
        // The printed text has always shown the constant without its sign.
        printFormula(formula, "2.79+1.494119T-0.0598939T^2+0.0061966T^3-0.000197T^4, T=Y-1899");
        return (((-0.000197 * T + 0.0061966) * T - 0.0598939) * T + 1.494119) * T - 2.79;
    }
    if (Y < 1940.0) {
        T = Y - 1919.0;
        printFormula(formula, "21.20+0.84493T-0.076100T^2+0.0020936T^3, T=Y-1919");
        return ((0.0020936 * T - 0.076100) * T + 0.84493) * T + 21.20;
    }
    if (Y < 1960.0) {
        T = Y - 1949.0;
        printFormula(formula, "29.07+0.407T-T^2/233+T^3/2547, T=Y-1949");
        return 29.07 + 0.407 * T - T * T / 233.0 + T * T * T / 2547.0;
    }
    if (Y < 1985.0) {
        T = Y - 1974.0;
        printFormula(formula, "45.45+1.067T-T^2/260-T^3/718, T=Y-1974");
        return 45.45 + 1.067 * T - T * T / 260.0 - T * T * T / 718.0;
    }
    T = Y - 1999.0;
    printFormula(formula,
        "63.86+0.3345T-0.060374T^2+0.0017275T^3\n"
        "              +0.000651814T^4+0.00002373599T^5, T=Y-1999");
    return presentFit(T);
}

// The parabola in centuries from 1820 (Morrison and Stephenson's form).
double parabola(double Y) {
    double T = (Y - 1819.0) / 100.0;
    return -20.0 + 32.0 * T * T;
}

}  // namespace

DeltaTValue deltaT(double Y, bool use_polynomials) {
    DeltaTValue v{};
    const char** formula = &v.formula;
    v.sigma = sigmaFor(Y);
    double dt;
    double T;
    if (Y > 2149.0) {
        printFormula(formula, "-20+32*T^2, T=(Y-1819)/100");
        dt = parabola(Y);
    } else if (Y > 2049.0) {
        printFormula(formula, "-20+32*T^2-0.5628*(2149-Y), T=(Y-1819)/100");
        dt = parabola(Y) - 0.5628 * (2149.0 - Y);
    } else if (Y > 2004.0) {
        T = Y - 1999.0;
        printFormula(formula, "62.92+0.32217*T+ 0.005589*T^2, T=Y-1999");
        dt = 62.92 + 0.32217 * T + 0.005589 * T * T;
    } else if (Y >= 1992.0) {
        T = Y - 1999.0;
        printFormula(formula,
            "63.86+0.3345T-0.060374T^2+0.0017275T^3+\n"
            "                 0.000651814T^4+0.00002373599T^5, T=Y-1999");
        dt = presentFit(T);
    } else if (Y > 1599.0 && Y <= 1619.0) {
        T = Y - 1599.0;
        printFormula(formula, "120-0.9808T-0.01532T^2+T^3/7129, Y-1599");
        dt = 120.0 - 0.9808 * T - 0.01532 * T * T + T * T * T / 7129.0;
    } else if (Y > 1619.0) {
        if (use_polynomials) {
            dt = polynomialDeltaT(Y, formula);
        } else {
            dt = tableDeltaT(Y);
        }
    } else if (Y > 947.0) {
        T = 0.01 * (Y - 1999.0);
        printFormula(formula, "(23.58T+100.3)T+101.6, 0.01(Y-1999)");
        dt = (23.58 * T + 100.3) * T + 101.6;
    } else if (Y >= 499.0) {
        // Y = 947.0 itself, between the two fits, is given to this one.
        T = (Y - 999.0) / 100.0;
        printFormula(formula,
            "1574.2-556.01T+71.23472T^2+0.319781T^3-0.8503463T^4\n"
            "              -0.005050998T^5+0.0083572073T^6, (Y - 999)/100");
        dt = (((((0.0083572073 * T - 0.005050998) * T - 0.8503463) * T + 0.319781) * T + 71.23472) * T -
              556.01) * T + 1574.2;
    } else if (Y >= -500.0) {
        T = Y / 100.0;
        printFormula(formula,
            "10583.6-1014.41T+33.78311T^2-5.952053T^3-0.1798452T^4\n"
            "              +0.022174192T^5+0.0090316521T^6, T=Y/100");
        dt = (((((0.0090316521 * T + 0.022174192) * T - 0.1798452) * T - 5.952053) * T + 33.78311) * T -
              1014.41) * T + 10583.6;
    } else if (Y >= kJoshuaCutoffY) {
        printFormula(formula, "-20+32T^2, T=(Y-1819)/100");
        dt = parabola(Y);
    } else if (Y >= kEarliestY) {
        // Joshua's long day: every Delta T before the cut-off is half a day less.
        T = (Y - 1819.0) / 100.0;
        printFormula(formula,
            "-20+32T^2-43200, T=(Y-1819)/100\n"
            "              ---corrected for Joshua's long day-----");
        dt = 32.0 * T * T - 43220.0;
    } else {
        // Before 2489 B.C. (or no year at all): no Delta T. The warning is
        // shown once per year reckoned; the year loop clears the flag.
        dt = 0.0;
        v.before_model = true;
    }
    v.seconds = dt;
    return v;
}
