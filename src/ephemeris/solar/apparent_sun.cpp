// Apparent geocentric place of the Sun: the direction of the Earth's
// heliocentric position at the light-retarded time (annual aberration
// included), precessed and nutated to the true equator and equinox of date,
// then handed to the topocentric reduction.
#include "ephemeris/solar/apparent_sun.h"

#include <cmath>

#include "ephemeris/base/angles.h"
#include "ephemeris/solar/ecliptic.h"

namespace {

constexpr double kLightAuPerDay = 173.1446327;
constexpr double kMinutesPerDay = 1440.0;
constexpr int kLightTimePasses = 2;
constexpr double kSecondsOfTimePerArcsec = 1.0 / 15.0;

double dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}


}  // namespace

GeocentricPlace apparentSun(SolarState& s, double jd_tdt, BodyPlace& out, const Trace& trace) {
    double p[3], e[3], q[3], r1[3];
    for (int k = 0; k < 3; ++k) p[k] = -s.earth_helio[k];
    double t = s.earth_polar[2];
    if (trace.on) {
        double polar[3];
        eclipticOfDate(p, jd_tdt, polar, s.obliquity, trace);
    }

    double tau = 0.0;
    for (int pass = 0; pass < kLightTimePasses; ++pass) {
        tau = t / kLightAuPerDay;
        keplerPosition(jd_tdt - tau, &s.earth_orbit, r1, q, s.obliquity);
        t = q[2];
    }

    for (int k = 0; k < 3; ++k) {
        p[k] = -r1[k];
        e[k] = -s.earth_helio[k];
        q[k] = e[k] - p[k];
    }
    if (trace.on) {
        trace.printf("light time %.4fm,  ", kMinutesPerDay * tau);
        showCorrection("aberration", p, q, trace);
    }

    GeocentricPlace place;
    deltaRaDec(p, e, &place.ra_rate, &place.dec_rate);
    place.ra_rate /= tau;
    place.dec_rate /= tau;

    precess(p, jd_tdt, -1, s.obliquity);
    obliquity(s.obliquity, jd_tdt);
    nutate(s.nutation, s.multiples, s.obliquity, jd_tdt, p, trace);

    showPosition("    Apparent:", p, q, &out.gcra, &out.gcdec, trace);
    if (trace.on) {
        double lambda = atan2pos(p[0], s.obliquity.cos * p[1] + s.obliquity.sin * p[2]);
        trace.printf("Apparent longitude %.3lf deg\n", lambda * kDegPerRad);
    }
    place.ra = q[0];
    place.dec = q[1];
    place.distance = q[2];
    return place;
}

int showPosition(const char* label, const double p[3], double pol[3], Hms* ra_out, Dms* dec_out,
                 const Trace& trace) {
    double r = std::sqrt(dot(p, p));
    double ra = atan2pos(p[0], p[1]);
    double dec = r > 0.0 ? safeAsin(p[2] / r) : 0.0;
    pol[0] = ra;
    pol[1] = dec;
    pol[2] = r;
    trace.printf("%s  R.A. ", label);
    *ra_out = formatHours(ra);
    *dec_out = formatDegrees(dec);
    if (trace.on) {
        trace.puts(hoursText(*ra_out));
        trace.puts("Dec. ");
        trace.puts(degreesText(*dec_out));
        trace.puts("\n");
    }
    return 0;
}

int showCorrection(const char* label, const double p[3], const double dp[3], const Trace& trace) {
    if (!trace.on) return 0;
    double p1[3] = {p[0] + dp[0], p[1] + dp[1], p[2] + dp[2]};
    double dra, ddec;
    deltaRaDec(p, p1, &dra, &ddec);
    trace.printf("%s dRA %.3lfs dDec %.2lf\"\n", label, dra * kArcsecPerRad * kSecondsOfTimePerArcsec,
              ddec * kArcsecPerRad);
    return 0;
}

int deltaRaDec(const double p0[3], const double p1[3], double* dra, double* ddec) {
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
        return 0;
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
    return 0;
}
