// From the apparent geocentric place to what the observer sees: local
// apparent sidereal time (IAU 1982 with the equation of the equinoxes),
// diurnal parallax and aberration, altitude and azimuth with refraction, and
// the topocentric right ascension and declination.
#include "ephemeris/local/topocentric.h"

#include <cmath>

#include "ephemeris/base/angles.h"
#include "ephemeris/local/refraction.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTimeSecondsPerDegree = 240.0;
constexpr double kEarthRadiiPerAu = 23454.78;
constexpr double kParallaxLimitAu = 1758.8;            // no diurnal parallax beyond
constexpr double kDiurnalAberration = 1.5472e-06;      // radians, at the equator
constexpr double kTimeSecondsPerArcsec = 1.0 / 15.0;


// Into -pi .. pi by whole turns; a value that is not finite is left alone.
double intoHalfTurn(double a) {
    if (!std::isfinite(a)) return a;
    while (a < -kPi) a += kTwoPi;
    while (a > kPi) a -= kTwoPi;
    return a;
}

}  // namespace

double siderealTime(double J, double longitude, double jd_tdt, SolarState& st) {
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
    nutationAngles(st.nutation, st.multiples, jd_tdt);
    obliquity(st.obliquity, jd_tdt);
    double eqeq = kDegPerRad * st.nutation.longitude * st.obliquity.cos * kTimeSecondsPerDegree;

    double g0 = ((-6.2e-06 * T0 + 0.093104) * T0 + 8640184.812866) * T0 + 24110.54841;
    double ratio = ((-1.86e-05 * T0 + 0.186208) * T0 + 8640184.812866) / 3155760000.0 + 1.0;
    double s = ratio * secs + kTimeSecondsPerDegree * longitude + g0 + eqeq;
    return s - kSecondsPerDay * std::floor(s / kSecondsPerDay);
}

int diurnalParallax(double last, double* ra, double* dec, double dist, const Observer& observer,
                    const Trace& trace) {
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
    showCorrection("diurnal parallax", p, e, trace);
    return 0;
}

void diurnalAberration(double last, double* ra, double* dec, const Observer& observer, const Trace& trace) {
    double H = last - *ra;
    double phi = observer.geocentric_latitude * kRadPerDeg;
    double rho = observer.geocentric_distance;
    double cd = std::cos(*dec);
    double dra = cd == 0.0 ? 0.0 : rho * std::cos(phi) * std::cos(H) * kDiurnalAberration / cd;
    *ra += dra;
    double ddec = rho * std::cos(phi) * std::sin(H) * std::sin(*dec) * kDiurnalAberration;
    *dec += ddec;
    if (trace.on) {
        trace.printf("diurnal aberration dRA %.3lfs dDec %.2lf\"\n", kArcsecPerRad * dra * kTimeSecondsPerArcsec,
                     kArcsecPerRad * ddec);
    }
}

void topocentricPlace(const GeocentricPlace& g, double J, double jd_tdt, const BodyMotion& motion,
                     const Observer& observer, SolarState& s, BodyPlace& out, const Trace& trace) {
    double ra = g.ra;
    double dec = g.dec;
    double dist = g.distance;
    out.distance = dist;

    double last = siderealTime(J, observer.longitude, jd_tdt, s) * kRadPerDeg / kTimeSecondsPerDegree;
    double H = last - ra;
    trace.puts("Local apparent sidereal time ");
    if (trace.on) trace.puts(hoursText(formatHours(last)));
    trace.puts("\n");

    // Transit and rise/set from the geocentric place.
    riseTransitSet(J, H, dec, motion, observer, out, trace);

    diurnalParallax(last, &ra, &dec, dist, observer, trace);
    diurnalAberration(last, &ra, &dec, observer, trace);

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

    out.alt_nr = altitude;
    out.azm_nr = azimuth;

    double refr = atmosphericRefraction(altitude, observer);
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
    out.tcra_nr = formatHours(ra1);
    out.tcdec_nr = formatDegrees(dec1);
    if (trace.on) {
        trace.puts(hoursText(out.tcra_nr));
        trace.puts(degreesText(out.tcdec_nr));
    }

    double dec2 = safeAsin(sin_dec1);
    double ra2 = last - H1;
    if (trace.on) {
        double dra = intoHalfTurn(ra2 - ra1);
        double dra_s = kArcsecPerRad * dra / 15.0;
        double ddec_as = (dec2 - dec1) * kArcsecPerRad;
        trace.printf("atmospheric refraction %.3f deg  dRA %.3lfs dDec %.2lf\"\n", refr, dra_s, ddec_as);
        trace.printf("Topocentric:  Altitude %.3lf deg, ", altitude);
        trace.printf("Azimuth %.3lf deg\n", azimuth);
    }
    out.alt = altitude;
    out.azm = azimuth;
    out.refraction = refr;

    out.tcra = formatHours(ra2);
    out.tcdec = formatDegrees(dec2);
    if (trace.on) {
        trace.puts("Topocentric: R.A.");
        trace.puts(hoursText(out.tcra));
        trace.puts(" Dec.");
        trace.puts(degreesText(out.tcdec));
        trace.puts("\n");
    }
}
