// From the apparent geocentric place to what the observer sees: local
// apparent sidereal time (IAU 1982 with the equation of the equinoxes),
// diurnal parallax and aberration, altitude and azimuth with refraction, and
// the topocentric right ascension and declination. Also the conversion of a
// J2000 equatorial vector to ecliptic coordinates of date.
#include "ephemeris/lunar/topocentric.h"

#include <cmath>

#include "chart/locations.h"
#include "ephemeris/lunar/refraction.h"
#include "ephemeris/lunar/rise_set.h"
#include "ephemeris/solar/angles.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/nutation.h"
#include "ephemeris/solar/precession.h"
#include "platform/console.h"
#include "time/time_slots.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTimeSecondsPerDegree = 240.0;
constexpr double kEarthRadiiPerAu = 23454.78;
constexpr double kParallaxLimitAu = 1758.8;            // no diurnal parallax beyond
constexpr double kDiurnalAberration = 1.5472e-06;      // radians, at the equator
constexpr double kTimeSecondsPerArcsec = 1.0 / 15.0;

double safeAsin(double x) {
    if (x > 1.0) x = 1.0;
    if (x < -1.0) x = -1.0;
    return std::asin(x);
}

// Into -pi .. pi by whole turns; a value that is not finite is left alone.
double intoHalfTurn(double a) {
    if (!std::isfinite(a)) return a;
    while (a < -kPi) a += kTwoPi;
    while (a > kPi) a -= kTwoPi;
    return a;
}

}  // namespace

int eclipticOfDate(const double v[3], double J, double polar[3]) {
    double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    double s[3] = {v[0], v[1], v[2]};
    precess(s, J, -1);
    obliquity(J);
    double y = cos_obliquity * s[1] + sin_obliquity * s[2];
    double z = -sin_obliquity * s[1] + cos_obliquity * s[2];
    polar[0] = atan2pos(s[0], y);
    polar[1] = r > 0.0 ? safeAsin(z / r) : 0.0;
    polar[2] = r;
    if (printing) {
        conPuts("ecliptic long");
        formatDegrees(polar[0]);
        conPuts(" lat");
        formatDegrees(polar[1]);
        conPrintf(" rad %.6E\n", r);
    }
    return 0;
}

double siderealTime(double J, double longitude) {
    // The preceding 0h UT and the seconds since then.
    double j0 = std::floor(J);
    double f = J - j0;
    if (f < 0.5) {
        j0 -= 0.5;
        f += 0.5;
    } else {
        j0 += 0.5;
        f -= 0.5;
    }
    double secs = f * kSecondsPerDay;
    double T0 = (j0 - kJ2000) / kDaysPerCentury;

    // Equation of the equinoxes for the computation's TT instant.
    nutationAngles(jd_tdt);
    obliquity(jd_tdt);
    double eqeq = kDegPerRad * nutation_longitude * cos_obliquity * kTimeSecondsPerDegree;

    double g0 = ((-6.2e-06 * T0 + 0.093104) * T0 + 8640184.812866) * T0 + 24110.54841;
    double ratio = ((-1.86e-05 * T0 + 0.186208) * T0 + 8640184.812866) / 3155760000.0 + 1.0;
    double s = ratio * secs + kTimeSecondsPerDegree * longitude + g0 + eqeq;
    return s - kSecondsPerDay * std::floor(s / kSecondsPerDay);
}

int diurnalParallax(double last, double* ra, double* dec, double dist) {
    if (dist > kParallaxLimitAu) return -1;
    double phi = observer.geocentric_latitude * kRadPerDeg;
    double rho = observer.geocentric_distance;
    double D = dist * kEarthRadiiPerAu;
    double cd = std::cos(*dec);
    double p[3] = {D * std::cos(*ra) * cd, D * std::sin(*ra) * cd, D * std::sin(*dec)};
    double e[3] = {-rho * std::cos(last) * std::cos(phi), -rho * std::sin(last) * std::cos(phi),
                   -rho * std::sin(phi)};
    double x[3] = {p[0] + e[0], p[1] + e[1], p[2] + e[2]};
    double len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    *ra = atan2pos(x[0], x[1]);
    *dec = len > 0.0 ? safeAsin(x[2] / len) : 0.0;
    showCorrection("diurnal parallax", p, e);
    return 0;
}

int diurnalAberration(double last, double* ra, double* dec) {
    double H = last - *ra;
    double phi = observer.geocentric_latitude * kRadPerDeg;
    double rho = observer.geocentric_distance;
    double cd = std::cos(*dec);
    double dra = cd == 0.0 ? 0.0 : rho * std::cos(phi) * std::cos(H) * kDiurnalAberration / cd;
    *ra += dra;
    double ddec = rho * std::cos(phi) * std::sin(H) * std::sin(*dec) * kDiurnalAberration;
    *dec += ddec;
    if (printing) {
        conPrintf("diurnal aberration dRA %.3lfs dDec %.2lf\"\n",
                  kArcsecPerRad * dra * kTimeSecondsPerArcsec, kArcsecPerRad * ddec);
    }
    return 0;
}

int topocentricPlace(const double pol[3], double J) {
    double ra = pol[0];
    double dec = pol[1];
    double dist = pol[2];
    if (body == kBodySun) time2[0].sun_dist = dist;
    if (body == kBodyMoon) time2[1].moon_dist = dist;

    double last = siderealTime(J, observer.longitude) * kRadPerDeg / kTimeSecondsPerDegree;
    double H = last - ra;
    if (printing) conPuts("Local apparent sidereal time ");
    formatHours(last);
    if (printing) conPuts("\n");

    // Transit and rise/set from the geocentric place.
    riseTransitSet(J, H, dec);

    diurnalParallax(last, &ra, &dec, dist);
    diurnalAberration(last, &ra, &dec);

    // Horizon coordinates; azimuth from north through east.
    double phi = observer.latitude * kRadPerDeg;
    double cphi = std::cos(phi), sphi = std::sin(phi);
    H = last - ra;
    double cd = std::cos(dec), sd = std::sin(dec);
    double cH = std::cos(H), sH = std::sin(H);
    double N = -cd * sH;
    double D = sd * cphi - cd * cH * sphi;
    double azimuth = atan2pos(D, N) * kDegPerRad;
    double altitude = safeAsin(cd * cH * cphi + sd * sphi) * kDegPerRad;

    Time2& slot = time2[tn];
    slot.alt_nr = altitude;
    slot.azm_nr = azimuth;

    double refr = atmosphericRefraction(altitude);
    altitude += refr;

    // Back to the equator with the refracted altitude.
    double h = altitude * kRadPerDeg;
    double A = azimuth * kRadPerDeg;
    double y = std::sin(h), x = std::cos(h), z = std::cos(A);
    double sin_H1 = -x * std::sin(A);
    double cos_H1 = y * cphi - x * z * sphi;
    double sin_dec1 = x * z * cphi + y * sphi;
    double H1 = atan2pos(cos_H1, sin_H1);

    double ra1 = ra, dec1 = dec;
    store_code = 6;
    formatHours(ra1);
    store_code = 6;
    formatDegrees(dec1);

    double dec2 = safeAsin(sin_dec1);
    double ra2 = last - H1;
    double dra = intoHalfTurn(ra2 - ra1);
    double dra_s = kArcsecPerRad * dra / 15.0;
    double ddec_as = (dec2 - dec1) * kArcsecPerRad;
    if (printing) {
        conPrintf("atmospheric refraction %.3f deg  dRA %.3lfs dDec %.2lf\"\n", refr, dra_s, ddec_as);
        conPrintf("Topocentric:  Altitude %.3lf deg, ", altitude);
        conPrintf("Azimuth %.3lf deg\n", azimuth);
    }
    slot.alt = altitude;
    slot.azm = azimuth;
    slot.refraction = refr;

    if (printing) conPuts("Topocentric: R.A.");
    store_code = 3;
    formatHours(ra2);
    if (printing) conPuts(" Dec.");
    store_code = 3;
    formatDegrees(dec2);
    if (printing) conPuts("\n");
    return 0;
}
