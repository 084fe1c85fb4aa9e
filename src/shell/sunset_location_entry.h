// Menu choice 9: the user's place, time zone and daylight-saving choice.
#pragma once

void enterSunsetLocation();
