// Meridian transit, rising and setting for the UT date of J, assuming the
// right ascension and declination change uniformly at the body's rates.
// Times are angles of the UT day (2pi = 24 h, 0 = 0h UT of J's date).
#include "ephemeris/local/rise_set.h"

#include <cmath>

#include "ephemeris/base/angles.h"

namespace {

constexpr double kSiderealPerSolarDay = 1.00273790934;
constexpr double kEarthRadiiPerAu = 23454.78;
constexpr double kSinMinus50Arcmin = -0.014543897651582658;  // 34' refraction + 16' semidiameter
constexpr double kSinMinus34Arcmin = -0.009890037858741148;  // refraction alone
constexpr double kMoonRefraction = -0.009890586494634533;    // radians, about 34'
constexpr double kMoonParallaxLessSemidiameter = 0.7274924;  // of the horizontal parallax

// Sine of the altitude of the body's centre at rising and setting.
constexpr int16_t kSun = 0;
constexpr int16_t kMoon = 3;

double horizonSine(const BodyMotion& motion) {
    if (motion.body == kSun) return kSinMinus50Arcmin;
    if (motion.body == kMoon) {
        double parallax = std::asin(1.0 / (motion.moon_distance * kEarthRadiiPerAu));
        return std::sin(kMoonParallaxLessSemidiameter * parallax + kMoonRefraction);
    }
    return kSinMinus34Arcmin;
}

}  // namespace

void riseTransitSet(double J, double H, double dec, const BodyMotion& motion, const Observer& observer,
                   BodyPlace& out, const Trace& trace) {
    double phi = observer.latitude * kRadPerDeg;
    double cphi = std::cos(phi), sphi = std::sin(phi);
    double cd = std::cos(dec), sd = std::sin(dec);

    double x = (J - std::floor(J - 0.5) - 0.5) * kTwoPi;

    if (!std::isfinite(H)) return;  // no place, no times
    double Hy = H;
    if (std::fabs(Hy) > 4.0 * kPi) Hy = std::fmod(Hy, kTwoPi);  // whole turns at once
    while (Hy < -kPi) Hy += kTwoPi;
    while (Hy > kPi) Hy -= kTwoPi;

    double k = -motion.ra_rate / kTwoPi + kSiderealPerSolarDay;

    double transit = x - Hy / k;
    trace.puts("approx local meridian transit");
    out.transit = formatHours(transit);
    if (trace.on) trace.puts(hoursText(out.transit));
    if (trace.on) trace.printf("UT  (date + %.5lf)\n", transit / kTwoPi);

    if (cphi == 0.0 || cd == 0.0) return;

    double N = horizonSine(motion);
    double y = (N - sphi * sd) / (cphi * cd);
    // At or beyond +-1 the body stays on one side of that altitude all day.
    if (!(y > -1.0 && y < 1.0)) return;

    double z = -motion.dec_rate * (sphi + kSinMinus34Arcmin * sd) / (kTwoPi * cphi * cd * cd);
    z /= std::sqrt(1.0 - y * y);
    y = std::acos(y);  // semi-diurnal arc

    if (trace.on) {
        trace.puts("rises approx ");
        trace.puts(hoursText(formatHours(x - (Hy + y) * (1.0 + z) / k)));
        trace.puts("UT,  sets approx ");
    }
    double set = x - (Hy - y) * (1.0 - z) / k;
    if (motion.body == kSun || motion.body == kMoon) {
        out.set = formatHours(set);
        if (trace.on) trace.puts(hoursText(out.set));
    }
    trace.puts("UT\n");
}
