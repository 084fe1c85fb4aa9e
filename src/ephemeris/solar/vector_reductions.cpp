// The vector reductions shared by the Sun's and the Moon's apparent places:
// a place vector's right ascension and declination, and the change of
// both that a correction makes, as the trace shows them.
#include "ephemeris/solar/vector_reductions.h"

#include <cmath>

#include "ephemeris/base/angles.h"

namespace {

constexpr double kSecondsOfTimePerArcsec = 1.0 / 15.0;

double dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

void showPosition(const char* label, const double p[3], double pol[3], Hms* ra_out, Dms* dec_out,
                 const Trace& trace) {
    double r = std::sqrt(dot(p, p));
    double ra = atan2pos(p[0], p[1]);
    double dec = r > 0.0 ? safeAsin(p[2] / r) : 0.0;
    pol[0] = ra;
    pol[1] = dec;
    pol[2] = r;
    *ra_out = formatHours(ra);
    *dec_out = formatDegrees(dec);
    if (trace.on) {
        trace.printf("%s  R.A. ", label);
        trace.puts(hoursText(*ra_out));
        trace.puts("Dec. ");
        trace.puts(degreesText(*dec_out));
        trace.puts("\n");
    }
}

void showCorrection(const char* label, const double p[3], const double dp[3], const Trace& trace) {
    if (!trace.on) return;
    double p1[3] = {p[0] + dp[0], p[1] + dp[1], p[2] + dp[2]};
    double dra, ddec;
    deltaRaDec(p, p1, &dra, &ddec);
    trace.printf("%s dRA %.3lfs dDec %.2lf\"\n", label, dra * kArcsecPerRad * kSecondsOfTimePerArcsec,
              ddec * kArcsecPerRad);
}

void deltaRaDec(const double p0[3], const double p1[3], double* dra, double* ddec) {
    double A = dot(p0, p0);
    double B = dot(p1, p1);
    double d[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    double D = dot(d, d);
    double P = std::sqrt(A);
    double Q = std::sqrt(B);

    if (P < 1e-7 || Q < 1e-7 || D / (A + B) > 5e-7) {
        double a = atan2pos(p1[0], p1[1]) - atan2pos(p0[0], p0[1]);
        while (a < -kPi) a += kTwoPi;
        while (a > kPi) a -= kTwoPi;
        *dra = a;
        *ddec = (Q > 0.0 ? safeAsin(p1[2] / Q) : 0.0) - (P > 0.0 ? safeAsin(p0[2] / P) : 0.0);
        return;
    }

    // Small difference: the differentials of right ascension and declination.
    double x = p0[0];
    double y = p0[1];
    if (x == 0.0) {
        *dra = 1e38;
    } else {
        double t = y / x;
        *dra = (d[1] - d[0] * y / x) / (x * (t * t + 1.0));
    }
    double z = p0[2] / P;
    *ddec = (p1[2] / Q - z) / std::sqrt(1.0 - z * z);
}
