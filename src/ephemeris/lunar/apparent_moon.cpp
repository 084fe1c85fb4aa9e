// Apparent place of the Moon for the computation's instant: two runs of the
// lunar theory 0.001 day apart for the rates, distance, parallax and
// semidiameter, elongation, illuminated fraction and phase, the slot fields,
// and the hand-over to the topocentric reduction.
#include "ephemeris/lunar/apparent_moon.h"

#include <cmath>

#include "ephemeris/lunar/lunar_theory.h"
#include "ephemeris/lunar/topocentric.h"
#include "ephemeris/solar/angles.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/earth_orbit.h"
#include "ephemeris/solar/nutation.h"
#include "ephemeris/solar/precession.h"
#include "platform/console.h"
#include "time/time_slots.h"

double moon_polar[3];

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
void printPhase(double lon_rate) {
    const double sigma = earth_polar[0] - kAberrationArcsec / (earth_polar[2] * kArcsecPerRad);
    double x = mod2pi(moon_polar[0] - sigma) * kDegPerRad;  // 0 at full moon
    int i = static_cast<int>(x / 90.0);
    if (i < 0) i = 0;
    if (i > 3) i = 3;
    x -= 90.0 * i;
    const double z = 1.0 / (lon_rate - kSunMeanMotionDegPerDay / earth_polar[2]);
    if (x > 45.0) {
        double y = (90.0 - x) * z;
        conPrintf(y > 1.0 ? "Phase %.1f days before " : "Phase %.2f days before ", y);
        i = (i + 1) % 4;
    } else {
        double y = x * z;
        conPrintf(y > 1.0 ? "Phase %.1f days past " : "Phase %.2f days past ", y);
    }
    static const char* const kPhaseNames[4] = {"Full Moon\n", "Third Quarter\n", "New Moon\n",
                                               "First Quarter\n"};
    conPuts(kPhaseNames[i]);
}

}  // namespace

int apparentMoon() {
    obliquity(jd_tdt);

    // The earlier instant, quietly, for the rates.
    const int16_t saved_printing = printing;
    printing = 0;
    lunarPosition(jd_tdt - kRateStepDays, moon_vec);
    const double ra0 = moon_ra, dec0 = moon_dec, lon0 = moon_lon;
    eclipticOfDate(earth_helio, jd_tdt, earth_polar);
    printing = saved_printing;

    lunarPosition(jd_tdt, moon_vec);
    ra_rate = wrapPi(moon_ra - ra0) * kPerRateStep;
    dec_rate = (moon_dec - dec0) * kPerRateStep;

    const double n = 1.0 / std::sin(moon_hp);  // distance in Earth radii
    const double rho = n * kEarthRadiusAu;
    moon_polar[0] = moon_lon;
    moon_polar[1] = moon_lat;
    moon_polar[2] = rho;
    const double lon_rate = wrapPi(moon_lon - lon0) * kDegPerRad * kPerRateStep;  // deg/day

    // Geocentric vector on the mean equator of date, AU.
    const double ce = cos_obliquity, se = sin_obliquity;
    const double cb = std::cos(moon_lat), sb = std::sin(moon_lat);
    const double cl = std::cos(moon_lon), sl = std::sin(moon_lon);
    double p[3] = {rho * cb * cl, rho * (ce * cb * sl - se * sb), rho * (se * cb * sl + ce * sb)};

    precess(earth_helio, jd_tdt, -1);
    double q[3];
    for (int k = 0; k < 3; ++k) q[k] = earth_helio[k] + p[k];
    vectorAngles(p, q, earth_helio);

    // Apparent ecliptic coordinates: the mean vector to the ecliptic, then
    // the nutation in longitude.
    const double x = moon_vec_mean[0];
    const double y1 = ce * moon_vec_mean[1] + se * moon_vec_mean[2];
    const double z1 = -se * moon_vec_mean[1] + ce * moon_vec_mean[2];
    const double dpsi = nutation_longitude;
    const double x2 = std::cos(dpsi) * x - std::sin(dpsi) * y1;
    const double y2 = std::sin(dpsi) * x + std::cos(dpsi) * y1;
    const double lon_app = atan2pos(x2, y2);
    const double lat_app = std::asin(clampUnit(z1));

    if (printing) {
        conPrintf("Apparent geocentric longitude %.3f deg", lon_app * kDegPerRad);
        conPrintf("   latitude %.3f deg\n", lat_app * kDegPerRad);
        conPrintf("Distance %.3f Earth-radii\n", n);
        conPuts("Horizontal parallax");
        formatDegrees(moon_hp);
        conPuts("Semidiameter");
    }
    const double sd = kMoonEarthRadiusRatio * moon_hp + kSemidiameterAddendArcsec / kArcsecPerRad;
    store_code = 7;
    formatDegrees(sd);
    store_code = 8;
    formatDegrees(moon_hp);

    const double elongation = std::acos(clampUnit(-cosEP)) * kDegPerRad;
    if (printing) conPrintf("\nElongation from sun %.2f deg,", elongation);
    const double illuminated = (cosPQ + 1.0) * 0.5;
    if (printing) conPrintf("  Illuminated fraction %.2f\n", illuminated);

    if (printing) printPhase(lon_rate);

    if (printing) conPuts("    Apparent:  R.A.");
    store_code = 2;
    formatHours(moon_ra);
    if (printing) conPuts("Declination");
    store_code = 2;
    formatDegrees(moon_dec);
    if (printing) conPuts("\n");

    const double pol[3] = {moon_ra, moon_dec, rho};
    topocentricPlace(pol, jd_ut);
    return 0;
}

void resetApparentMoon() {
    for (double& v : moon_polar) v = 0.0;
}
