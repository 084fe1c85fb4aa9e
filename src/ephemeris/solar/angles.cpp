// SKELETON: to be written (foundation).
#include "ephemeris/solar/angles.h"
double vecLenP, vecLenQ, vecLenE, cosPQ, cosEP, cosQE;
double mod360(double x) { return x; }
double mod2pi(double x) { return x; }
double atan2pos(double, double) { return 0; }
void formatDegrees(double) {}
void formatHours(double) {}
void vectorAngles(const double*, const double*, const double*) {}
