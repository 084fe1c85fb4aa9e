// Transit, rise and set estimate for the UT date of J.
#pragma once

int riseTransitSet(double J, double H, double dec);
