// Atmospheric refraction: both formulas, the limits, and the weather terms.
#include "ephemeris/local/refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/support/observers.h"

TEST(SolarRefraction, Cases) {
    const double kAbove15 = std::nextafter(15.0, 16.0);
    const double kBelowMinus2 = std::nextafter(-2.0, -3.0);
    struct Case {
        const char* name;
        double altitude;
        double temperature;
        double expected;  // degrees
        double tol;
    };
    const Case cases[] = {
        {"horizon_10C_unit_weather", 0.0, 10.0, 0.4822, 5e-5},
        {"horizon_23C", 0.0, 23.0, 0.4547, 5e-5},
        {"15_low_formula", 15.0, 23.0, 0.0578, 5e-5},
        {"just_above_15_tangent_law", kAbove15, 23.0, 0.0576, 5e-5},
        {"45_tangent_law", 45.0, 23.0, 0.00452 * 1010.0 / 296.0, 1e-12},
        {"zenith_none", 90.0, 23.0, 0.0, 0.0},
        {"minus_2_refracted", -2.0, 23.0, 0.0, -1.0},
        {"below_minus_2_none", kBelowMinus2, 23.0, 0.0, 0.0},
        {"nan_none", std::numeric_limits<double>::quiet_NaN(), 23.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Observer observer = jerusalemObserver();
        observer.temperature = c.temperature;
        observer.pressure = 1010.0;
        double R = atmosphericRefraction(c.altitude, observer);
        if (c.tol < 0.0) {
            EXPECT_GT(R, 0.5);  // the low formula keeps growing below the horizon
            EXPECT_LT(R, 1.0);
        } else {
            EXPECT_NEAR(R, c.expected, c.tol);
        }
    }
}

TEST(SolarRefraction, InvertsTheObservedAltitudeFormula) {
    // The result is the refraction at the apparent altitude y = a + R, so
    // R(y) evaluated there must give R back; checked against the formula
    // of the observed altitude directly.
    Observer observer = jerusalemObserver();
    const double p = (observer.pressure - 80.0) / 930.0;
    const double q = 0.0048 * (observer.temperature - 10.0);
    for (double a = -1.5; a <= 15.0; a += 0.5) {
        double R = atmosphericRefraction(a, observer);
        double y = a + R;
        double N = 1.0 / std::tan((y + 7.31 / (y + 4.4)) * 3.141592653589793 / 180.0);
        EXPECT_NEAR(R, N * p / (60.0 + q * (N + 39.0)), 2e-5) << a;
    }
}

TEST(SolarRefraction, WeatherScalesBothBranches) {
    Observer observer = jerusalemObserver();
    observer.temperature = 23.0;
    observer.pressure = 1010.0;
    double high = atmosphericRefraction(30.0, observer);
    double low = atmosphericRefraction(2.0, observer);
    observer.pressure = 505.0;
    EXPECT_NEAR(atmosphericRefraction(30.0, observer), 0.5 * high, 1e-15);
    EXPECT_LT(atmosphericRefraction(2.0, observer), 0.6 * low);
    observer.pressure = 1010.0;
    observer.temperature = -20.0;
    EXPECT_GT(atmosphericRefraction(30.0, observer), high);
    EXPECT_GT(atmosphericRefraction(2.0, observer), low);
}
