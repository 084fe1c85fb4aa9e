// Atmospheric refraction for a true altitude, degrees.
#pragma once

double atmosphericRefraction(double a);
