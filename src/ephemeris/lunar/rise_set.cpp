// Meridian transit, rising and setting for the UT date of J, assuming the
// right ascension and declination change uniformly at ra_rate and dec_rate.
// Times are angles of the UT day (2pi = 24 h, 0 = 0h UT of J's date).
#include "ephemeris/lunar/rise_set.h"

#include <cmath>

#include "chart/locations.h"
#include "ephemeris/lunar/apparent_moon.h"
#include "ephemeris/solar/angles.h"
#include "ephemeris/solar/apparent_sun.h"
#include "platform/console.h"
#include "time/time_slots.h"

namespace {

constexpr double kSiderealPerSolarDay = 1.00273790934;
constexpr double kEarthRadiiPerAu = 23454.78;
constexpr double kSinMinus50Arcmin = -0.014543897651582658;  // 34' refraction + 16' semidiameter
constexpr double kSinMinus34Arcmin = -0.009890037858741148;  // refraction alone
constexpr double kMoonRefraction = -0.009890586494634533;    // radians, about 34'
constexpr double kMoonParallaxLessSemidiameter = 0.7274924;  // of the horizontal parallax

// Sine of the altitude of the body's centre at rising and setting.
double horizonSine() {
    if (body == kBodySun) return kSinMinus50Arcmin;
    if (body == kBodyMoon) {
        double parallax = std::asin(1.0 / (moon_polar[2] * kEarthRadiiPerAu));
        return std::sin(kMoonParallaxLessSemidiameter * parallax + kMoonRefraction);
    }
    return kSinMinus34Arcmin;
}

}  // namespace

int riseTransitSet(double J, double H, double dec) {
    double phi = observer.latitude * kRadPerDeg;
    double cphi = std::cos(phi), sphi = std::sin(phi);
    double cd = std::cos(dec), sd = std::sin(dec);

    double x = (J - std::floor(J - 0.5) - 0.5) * kTwoPi;

    if (!std::isfinite(H)) return 0;  // no place, no times
    double Hy = H;
    if (std::fabs(Hy) > 4.0 * kPi) Hy = std::fmod(Hy, kTwoPi);  // whole turns at once
    while (Hy < -kPi) Hy += kTwoPi;
    while (Hy > kPi) Hy -= kTwoPi;

    double k = -ra_rate / kTwoPi + kSiderealPerSolarDay;

    double transit = x - Hy / k;
    if (printing) conPuts("approx local meridian transit");
    store_code = 7;
    formatHours(transit);
    if (printing) conPrintf("UT  (date + %.5lf)\n", transit / kTwoPi);

    if (cphi == 0.0 || cd == 0.0) return 0;

    double N = horizonSine();
    double y = (N - sphi * sd) / (cphi * cd);
    // At or beyond +-1 the body stays on one side of that altitude all day.
    if (!(y > -1.0 && y < 1.0)) return 0;

    double z = -dec_rate * (sphi + kSinMinus34Arcmin * sd) / (kTwoPi * cphi * cd * cd);
    z /= std::sqrt(1.0 - y * y);
    y = std::acos(y);  // semi-diurnal arc

    if (printing) {
        conPuts("rises approx ");
        formatHours(x - (Hy + y) * (1.0 + z) / k);
        conPuts("UT,  sets approx ");
    }
    double set = x - (Hy - y) * (1.0 - z) / k;
    if (body == kBodySun) {
        store_code = 4;
        formatHours(set);
    } else if (body == kBodyMoon) {
        store_code = 5;
        formatHours(set);
    }
    if (printing) conPuts("UT\n");
    return 0;
}
