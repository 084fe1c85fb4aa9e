// Apparent geocentric place of the Sun, and the shared vector reductions
// showPosition, showCorrection and deltaRaDec.
#pragma once

extern double ra_rate;   // radians per day, of the body last computed
extern double dec_rate;  // radians per day

int apparentSun();
int showPosition(const char* label, const double p[3], double pol[3]);
int showCorrection(const char* label, const double p[3], const double dp[3]);
int deltaRaDec(const double p0[3], const double p1[3], double* dra, double* ddec);

void resetApparentSun();
