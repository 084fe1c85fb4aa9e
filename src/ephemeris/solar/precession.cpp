// Mean obliquity of the ecliptic and precession of equatorial vectors
// between J2000 and a date. Near J2000 (|T| < 2 centuries) the IAU 1976
// obliquity and Lieske's precession angles; farther out Laskar's obliquity
// polynomial and a long-term precession of the ecliptic (general precession
// in longitude with the node and inclination of the moving ecliptic).
#include "ephemeris/solar/precession.h"

#include <cmath>

#include "ephemeris/base/angles.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

// Long-term tables in U = T/10 (ten Julian centuries from J2000), highest
// power first.
// General precession in longitude, arc seconds per unit of U.
constexpr double kPrecessionLongitude[10] = {
    -8.66e-10, -4.759e-08, 2.424e-07, 1.3095e-05, 0.00017451,
    -0.0018055, -0.235316, 0.07732, 111.1971, 50290.966,
};
// Node of the moving ecliptic on the J2000 ecliptic, radians.
constexpr double kEclipticNode[11] = {
    6.6402e-16, -2.69151e-15, -1.547021e-12, 7.521313e-12, 6.3190131e-10,
    -3.48388152e-09, -1.813065896e-07, 2.75036225e-08, 7.4394531426e-05,
    -0.042078604317, 3.052112654975,
};
// Inclination of the moving ecliptic to the J2000 ecliptic, radians.
constexpr double kEclipticInclination[11] = {
    1.2147e-16, 7.3759e-17, -8.26287e-14, 2.50341e-13, 2.4650839e-11,
    -5.4000441e-11, 1.32115526e-09, -5.998737027e-07, -1.6242797091e-05,
    0.002278495537, 0.0,
};
// Laskar's obliquity polynomial in U, arc seconds, highest power first.
constexpr double kLaskarObliquity[11] = {
    0.000000000245, 0.00000000579, 0.0000002787, 0.000000712, -0.00003905,
    -0.0024967, -0.005138, 1.99925, -0.0155, -468.093, 84381.448,
};

template <int N>
double horner(const double (&c)[N], double x) {
    double s = c[0];
    for (int k = 1; k < N; ++k) s = s * x + c[k];
    return s;
}

// Rotation about the z axis by a: x <- x cos a + y sin a, y <- -x sin a + y cos a.
void rotateZ(double& x, double& y, double a) {
    double c = std::cos(a), s = std::sin(a);
    double x1 = x * c + y * s;
    double y1 = -x * s + y * c;
    x = x1;
    y = y1;
}

}  // namespace

void obliquity(Obliquity& o, double J) {
    if (J == o.date) return;
    const Obliquity last = o;
    o.earlier_mean = last.mean;
    o.earlier_cos = last.cos;
    o.earlier_sin = last.sin;
    o.earlier_date = last.date;
    if (J == last.earlier_date) {
        o.mean = last.earlier_mean;
        o.cos = last.earlier_cos;
        o.sin = last.earlier_sin;
        o.date = J;
        return;
    }
    double T = (J - kJ2000) / kDaysPerCentury;
    double eps;
    if (std::fabs(T) < 2.0) {
        eps = ((0.001813 * T - 0.00059) * T - 46.815) * T + 84381.448;  // IAU 1976
    } else {
        eps = horner(kLaskarObliquity, T / 10.0);
    }
    o.mean = eps * kRadPerArcsec;
    o.cos = std::cos(o.mean);
    o.sin = std::sin(o.mean);
    o.date = J;
}

void precess(double R[3], double J, int16_t direction, Obliquity& o) {
    if (J == kJ2000) return;
    double T = (J - kJ2000) / kDaysPerCentury;

    if (std::fabs(T) <= 2.0) {
        // IAU 1976 precession (Lieske 1977), angles in arc seconds.
        double zeta = ((0.017998 * T + 0.30188) * T + 2306.2181) * T * kRadPerArcsec;
        double z = ((0.018203 * T + 1.09468) * T + 2306.2181) * T * kRadPerArcsec;
        double theta = ((-0.041833 * T - 0.42665) * T + 2004.3109) * T * kRadPerArcsec;
        double cz = std::cos(zeta), sz = std::sin(zeta);
        double cZ = std::cos(z), sZ = std::sin(z);
        double ct = std::cos(theta), st = std::sin(theta);
        const double P[3][3] = {
            {cz * ct * cZ - sz * sZ, -sz * ct * cZ - cz * sZ, -st * cZ},
            {cz * ct * sZ + sz * cZ, -sz * ct * sZ + cz * cZ, -st * sZ},
            {cz * st, -sz * st, ct},
        };
        double out[3];
        for (int r = 0; r < 3; ++r) {
            out[r] = 0.0;
            for (int c = 0; c < 3; ++c) {
                out[r] += (direction == -1 ? P[r][c] : P[c][r]) * R[c];
            }
        }
        for (int k = 0; k < 3; ++k) R[k] = out[k];
        return;
    }

    // Long-term model: rotate in the ecliptic frame of the source epoch.
    bool to_j2000 = direction == 1;
    obliquity(o, to_j2000 ? J : kJ2000);
    double x = R[0];
    double y = R[1] * o.cos + R[2] * o.sin;
    double z = -R[1] * o.sin + R[2] * o.cos;

    double U = T / 10.0;
    double pA = U * horner(kPrecessionLongitude, U) * kRadPerArcsec;
    double W = horner(kEclipticNode, U);
    double inc = horner(kEclipticInclination, U);

    rotateZ(x, y, to_j2000 ? W + pA : W);
    double b = to_j2000 ? -inc : inc;
    double cb = std::cos(b), sb = std::sin(b);
    double y1 = y * cb + z * sb;
    double z1 = -y * sb + z * cb;
    y = y1;
    z = z1;
    rotateZ(x, y, to_j2000 ? -W : -W - pA);

    obliquity(o, to_j2000 ? kJ2000 : J);
    R[0] = x;
    R[1] = y * o.cos - z * o.sin;
    R[2] = y * o.sin + z * o.cos;
}
