// The observer: where on the Earth a computation stands, and the air it
// looks through. Handed to the topocentric reductions, refraction and rise
// and set as an argument.
#pragma once

struct Observer {
    double longitude;             // degrees, east positive
    double latitude;              // geodetic latitude, degrees, north positive
    double geocentric_latitude;   // degrees
    double geocentric_distance;   // Earth equatorial radii
    double height;                // metres above the ellipsoid
    double temperature;           // degrees Celsius
    double pressure;              // millibars
    const char* place_name;
};

constexpr double kEarthInverseFlattening = 298.257222;
constexpr double kEarthEquatorialRadiusM = 6378137.0;
