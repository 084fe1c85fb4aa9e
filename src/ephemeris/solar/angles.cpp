// Angle reduction, the quadrant-correct arctangent, vector lengths and the
// cosines between them, and the two formatters that print and store.
#include "ephemeris/solar/angles.h"

#include <cmath>
#include <cstdint>

#include "platform/console.h"
#include "time/time_slots.h"

double vecLenP, vecLenQ, vecLenE, cosPQ, cosEP, cosQE;

namespace {

// Truncation toward zero into a 32-bit integer, saturating for values out
// of range and giving 0 for NaN.
int32_t truncInt32(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(x);
}

// Truncation toward zero into a 16-bit field, saturating, NaN gives 0.
int16_t truncInt16(double x) {
    if (!(x == x)) return 0;
    if (x >= 32767.0) return INT16_MAX;
    if (x <= -32768.0) return INT16_MIN;
    return static_cast<int16_t>(x);
}

}  // namespace

// Beyond this magnitude the reduction is done by fmod: the product of the
// quotient and one turn no longer cancels x exactly, and a remainder of
// the size of x would keep the correcting loops from ever ending.
constexpr double kExactReductionLimit = 1e15;

double mod360(double x) {
    if (!std::isfinite(x)) return x - x;  // NaN for NaN and infinities
    double y;
    if (std::fabs(x) < kExactReductionLimit) {
        // The quotient truncated toward zero to a 32-bit integer.
        double q = x / 360.0;
        double whole = (q > -2147483648.0 && q < 2147483648.0)
                           ? static_cast<double>(truncInt32(q))
                           : std::trunc(q);
        y = x - 360.0 * whole;
    } else {
        y = std::fmod(x, 360.0);
    }
    while (y < 0.0) y += 360.0;
    while (y > 360.0) y -= 360.0;
    return y;
}

double mod2pi(double x) {
    if (!std::isfinite(x)) return x - x;
    double y = std::fabs(x) < kExactReductionLimit ? x - kTwoPi * std::floor(x / kTwoPi)
                                                   : std::fmod(x, kTwoPi);
    while (y < 0.0) y += kTwoPi;
    while (y >= kTwoPi) y -= kTwoPi;
    return y;
}

double atan2pos(double x, double y) {
    if (x == 0.0) {
        if (y < 0.0) return 1.5 * kPi;
        if (y == 0.0) return 0.0;
        return 0.5 * kPi;
    }
    if (y == 0.0) return x < 0.0 ? kPi : 0.0;
    double z = std::atan(y / x);
    if (x > 0.0) return y > 0.0 ? z : z + kTwoPi;
    return z + kPi;
}

void formatDegrees(double x) {
    double d = kDegPerRad * x;
    int16_t sign;
    if (d >= 0.0) {
        sign = 1;
        if (printing) conPuts("  ");
    } else {
        sign = -1;
        d = -d;
        if (printing) conPuts(" -");
    }
    int16_t deg = truncInt16(d);
    double f = (d - deg) * 60.0;
    int16_t min = truncInt16(f);
    double sec = (f - min) * 60.0;
    if (printing) conPrintf("%3dd %02d' %05.2f\"  ", deg, min, sec);

    if (tn < 0 || tn >= kTimeSlotCount) return;  // no slot to store into
    Time2& slot = time2[tn];
    switch (store_code) {
        case 2:
            slot.gcdec_d = deg; slot.gcdec_m = min; slot.gcdec_s = sec; slot.gcdec_sign = sign;
            break;
        case 3:
            slot.tcdec_d = deg; slot.tcdec_m = min; slot.tcdec_s = sec; slot.tcdec_sign = sign;
            break;
        case 6:
            slot.tcdec_nr_d = deg; slot.tcdec_nr_m = min; slot.tcdec_nr_s = sec;
            slot.tcdec_nr_sign = sign;
            break;
        case 7:
            slot.sd_d = deg; slot.sd_m = min; slot.sd_s = sec;
            break;
        case 8:
            slot.hp_d = deg; slot.hp_m = min; slot.hp_s = sec;
            slot.hp_deg = deg + min / 60.0 + sec / 3600.0;
            break;
        default:
            return;  // an unknown code stays armed
    }
    store_code = 0;
}

void formatHours(double x) {
    double h = (12.0 / kPi) * x;
    if (h < 0.0) h += 24.0;
    int16_t hours = truncInt16(h);
    double f = (h - hours) * 60.0;
    int16_t min = truncInt16(f);
    double sec = (f - min) * 60.0;
    if (printing) conPrintf("%3dh %02dm %06.3fs  ", hours, min, sec);

    if (tn < 0 || tn >= kTimeSlotCount) return;  // no slot to store into
    Time2& slot = time2[tn];
    switch (store_code) {
        case 1: slot.ut_h = hours; slot.ut_m = min; slot.ut_s = sec; break;
        case 2: slot.gcra_h = hours; slot.gcra_m = min; slot.gcra_s = sec; break;
        case 3: slot.tcra_h = hours; slot.tcra_m = min; slot.tcra_s = sec; break;
        case 4: slot.sset_h = hours; slot.sset_m = min; slot.sset_s = sec; break;
        case 5: slot.mset_h = hours; slot.mset_m = min; slot.mset_s = sec; break;
        case 6: slot.tcra_nr_h = hours; slot.tcra_nr_m = min; slot.tcra_nr_s = sec; break;
        case 7: slot.transit_h = hours; slot.transit_m = min; slot.transit_s = sec; break;
        default: return;  // an unknown code stays armed
    }
    store_code = 0;
}

void vectorAngles(const double p[3], const double q[3], const double e[3]) {
    double pp = 0.0, qq = 0.0, ee = 0.0, pq = 0.0, ep = 0.0, qe = 0.0;
    for (int i = 0; i < 3; ++i) {
        pp += p[i] * p[i];
        qq += q[i] * q[i];
        ee += e[i] * e[i];
        pq += p[i] * q[i];
        ep += e[i] * p[i];
        qe += q[i] * e[i];
    }
    vecLenP = std::sqrt(pp);
    vecLenQ = std::sqrt(qq);
    vecLenE = std::sqrt(ee);
    cosPQ = pq / (vecLenP * vecLenQ);
    cosEP = ep / (vecLenE * vecLenP);
    cosQE = qe / (vecLenQ * vecLenE);
}
