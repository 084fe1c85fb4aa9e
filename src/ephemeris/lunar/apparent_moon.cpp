// Apparent place of the Moon for the computation's instant: two runs of the
// lunar theory 0.001 day apart for the rates, distance, parallax and
// semidiameter, elongation, illuminated fraction and phase, the slot fields,
// and the hand-over to the topocentric reduction.
#include "ephemeris/lunar/apparent_moon.h"

#include <cmath>

#include "ephemeris/base/angles.h"
#include "ephemeris/solar/ecliptic.h"

namespace {

constexpr double kRateStepDays = 0.001;
constexpr double kPerRateStep = 1000.0;                 // 1 / kRateStepDays
constexpr double kEarthRadiusAu = 4.263523250648178e-05;
constexpr double kMoonEarthRadiusRatio = 0.272453;
constexpr double kSemidiameterAddendArcsec = 0.0799;
constexpr double kAberrationArcsec = 20.496;
constexpr double kSunMeanMotionDegPerDay = 0.9856;

// A difference of two angles brought into -pi .. pi, so that a passage
// through 0 between the two instants does not count as a full turn.
double wrapPi(double d) {
    while (d > kPi) d -= kTwoPi;
    while (d < -kPi) d += kTwoPi;
    return d;
}

double clampUnit(double x) {
    if (x > 1.0) return 1.0;
    if (x < -1.0) return -1.0;
    return x;
}

// The phase line: days before or past the nearest principal phase.
void printPhase(const SolarState& s, const LunarState& l, double lon_rate, const Trace& trace) {
    const double sigma = s.earth_polar[0] - kAberrationArcsec / (s.earth_polar[2] * kArcsecPerRad);
    double x = mod2pi(l.polar[0] - sigma) * kDegPerRad;  // 0 at full moon
    int i = static_cast<int>(x / 90.0);
    if (i < 0) i = 0;
    if (i > 3) i = 3;
    x -= 90.0 * i;
    const double z = 1.0 / (lon_rate - kSunMeanMotionDegPerDay / s.earth_polar[2]);
    if (x > 45.0) {
        double y = (90.0 - x) * z;
        trace.printf(y > 1.0 ? "Phase %.1f days before " : "Phase %.2f days before ", y);
        i = (i + 1) % 4;
    } else {
        double y = x * z;
        trace.printf(y > 1.0 ? "Phase %.1f days past " : "Phase %.2f days past ", y);
    }
    static const char* const kPhaseNames[4] = {"Full Moon\n", "Third Quarter\n", "New Moon\n",
                                               "First Quarter\n"};
    trace.puts(kPhaseNames[i]);
}

}  // namespace

GeocentricPlace apparentMoon(SolarState& s, LunarState& l, double jd_tdt, BodyPlace& out, const Trace& trace) {
    obliquity(s.obliquity, jd_tdt);
    MoonTheory& moon = l.theory;

    // The earlier instant, quietly, for the rates.
    Trace quiet = trace;
    quiet.on = false;
    lunarPosition(jd_tdt - kRateStepDays, moon.vec, moon, s, jd_tdt, quiet);
    const double ra0 = moon.ra, dec0 = moon.dec, lon0 = moon.lon;
    // The Earth's ecliptic place of date, for the phase line of the trace.
    if (trace.on) eclipticOfDate(s.earth_helio, jd_tdt, s.earth_polar, s.obliquity, quiet);

    lunarPosition(jd_tdt, moon.vec, moon, s, jd_tdt, trace);
    GeocentricPlace place;
    place.ra_rate = wrapPi(moon.ra - ra0) * kPerRateStep;
    place.dec_rate = (moon.dec - dec0) * kPerRateStep;

    const double n = 1.0 / std::sin(moon.hp);  // distance in Earth radii
    const double rho = n * kEarthRadiusAu;
    l.polar[0] = moon.lon;
    l.polar[1] = moon.lat;
    l.polar[2] = rho;
    const double lon_rate = wrapPi(moon.lon - lon0) * kDegPerRad * kPerRateStep;  // deg/day
    VectorAngles angles{};

    if (trace.on) {
        // Geocentric vector on the mean equator of date, AU, for the
        // elongation and the illuminated fraction.
        const double ce = s.obliquity.cos, se = s.obliquity.sin;
        const double cb = std::cos(moon.lat), sb = std::sin(moon.lat);
        const double cl = std::cos(moon.lon), sl = std::sin(moon.lon);
        double p[3] = {rho * cb * cl, rho * (ce * cb * sl - se * sb), rho * (se * cb * sl + ce * sb)};
        precess(s.earth_helio, jd_tdt, -1, s.obliquity);
        double q[3];
        for (int k = 0; k < 3; ++k) q[k] = s.earth_helio[k] + p[k];
        angles = vectorAngles(p, q, s.earth_helio);

        // Apparent ecliptic coordinates: the mean vector to the ecliptic,
        // then the nutation in longitude.
        const double x = moon.vec_mean[0];
        const double y1 = ce * moon.vec_mean[1] + se * moon.vec_mean[2];
        const double z1 = -se * moon.vec_mean[1] + ce * moon.vec_mean[2];
        const double dpsi = s.nutation.longitude;
        const double x2 = std::cos(dpsi) * x - std::sin(dpsi) * y1;
        const double y2 = std::sin(dpsi) * x + std::cos(dpsi) * y1;
        const double lon_app = atan2pos(x2, y2);
        const double lat_app = std::asin(clampUnit(z1));

        trace.printf("Apparent geocentric longitude %.3f deg", lon_app * kDegPerRad);
        trace.printf("   latitude %.3f deg\n", lat_app * kDegPerRad);
        trace.printf("Distance %.3f Earth-radii\n", n);
        trace.puts("Horizontal parallax");
        trace.puts(degreesText(formatDegrees(moon.hp)));
        trace.puts("Semidiameter");
    }
    const double sd = kMoonEarthRadiusRatio * moon.hp + kSemidiameterAddendArcsec / kArcsecPerRad;
    out.sd = formatDegrees(sd);
    out.hp = formatDegrees(moon.hp);
    if (trace.on) {
        trace.puts(degreesText(out.sd));
        trace.puts(degreesText(out.hp));
    }
    out.hp_deg = out.hp.d + out.hp.m / 60.0 + out.hp.s / 3600.0;

    if (trace.on) {
        const double elongation = std::acos(clampUnit(-angles.cos_ep)) * kDegPerRad;
        trace.printf("\nElongation from sun %.2f deg,", elongation);
        const double illuminated = (angles.cos_pq + 1.0) * 0.5;
        trace.printf("  Illuminated fraction %.2f\n", illuminated);
        printPhase(s, l, lon_rate, trace);
    }

    out.gcra = formatHours(moon.ra);
    out.gcdec = formatDegrees(moon.dec);
    if (trace.on) {
        trace.puts("    Apparent:  R.A.");
        trace.puts(hoursText(out.gcra));
        trace.puts("Declination");
        trace.puts(degreesText(out.gcdec));
        trace.puts("\n");
    }

    place.ra = moon.ra;
    place.dec = moon.dec;
    place.distance = rho;
    return place;
}
