// Apparent place of the Moon for jd_tdt / jd_ut, into slot tn.
#pragma once

extern double moon_polar[3];  // longitude, latitude (rad, mean equinox of date), distance (AU)

int apparentMoon();

void resetApparentMoon();
