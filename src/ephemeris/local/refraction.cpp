// Atmospheric refraction in degrees for a true (airless) altitude: a
// tangent law above 15 degrees, and below it the low-altitude formula for an
// observed altitude, inverted by four secant steps.
#include "ephemeris/local/refraction.h"

#include <cmath>

#include "ephemeris/base/angles.h"

namespace {

constexpr double kLowerLimitDeg = -2.0;
constexpr double kUpperLimitDeg = 90.0;
constexpr double kSwitchDeg = 15.0;
constexpr int kSecantSteps = 4;

}  // namespace

double atmosphericRefraction(double a, const Observer& observer) {
    if (!(a >= kLowerLimitDeg) || a >= kUpperLimitDeg) return 0.0;
    double t = observer.temperature;
    double P = observer.pressure;
    if (a > kSwitchDeg) return 0.00452 * P / ((273.0 + t) * std::tan(a * kRadPerDeg));

    double p = (P - 80.0) / 930.0;
    double q = 0.0048 * (t - 10.0);
    // Refraction for an observed altitude y, degrees.
    auto refractionAt = [p, q](double y) {
        double N = 1.0 / std::tan((y + 7.31 / (y + 4.4)) * kRadPerDeg);
        return N * p / (60.0 + q * (N + 39.0));
    };

    // Solve y - R(y) = a by secant steps.
    double y = a, y0 = a, D0 = 0.0, D = 0.0;
    for (int step = 0; step < kSecantSteps; ++step) {
        D = refractionAt(y);
        double n = y - y0;
        double d = D - D0 - n;
        double next = (n != 0.0 && d != 0.0) ? y - n * (a + D - y) / d : a + D;
        y0 = y;
        D0 = D;
        y = next;
    }
    return D;
}
