// The records of the reckoned year, the year-wide values and switches with
// their start values, and the shared table of names.
#include "reckoning/state.h"

MonthRecord mnths[kMonthRecords];
HolyDay holy_days[kHolyDays];
int16_t month_length[13];

int32_t year_am = 0;
int16_t month_count = -1;
double equinox_jd = 0.0;
double prev_equinox_jd = 0.0;
double next_equinox_jd = 0.0;
int32_t equinox_day = 0;
int32_t prev_equinox_day = 0;
int32_t next_equinox_day = 0;
int32_t first_month_adjust = 0;
int32_t leap_month_adjust = 0;
int16_t menu_choice = 1;
int16_t new_year_request = 0;
int16_t event_list_state = -1;
int16_t event_month = -1;
int16_t shavuot_counting = 1;
double sunset_long = -1.0;
double sunset_lat = -1.0;
bool sunset_place_entered = false;
double time_zone = 0.0;
int16_t dst = 0;

int16_t month_counter = 1;
int16_t number_of_months = 12;

const char* const name_table[kNameTableSize] = {
    // holy days
    "Passover         ", "Last High Sabbath", "Pentecost        ", "Trumpets         ",
    "Day of Atonement ", "Tabernacles      ", "Last High Sabbath",
    // months by number
    "   I AVIV     ", "  II ZIV      ", " III SIVAN    ", "  IV SHOSHANNA", "   V AV       ",
    "  VI ELUL     ", " VII ETHANIM  ", "VIII BUL      ", "  IX KISLEV   ", "   X TEBETH   ",
    "  XI SHEBAT   ", " XII ADAR     ", "XIII ADAR II  ",
    // civil months
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
    // Babylonian months
    "Nisanu", "Aiaru", "Simanu", "Duzu", "Abu", "Ululu", "Tashritu", "Arahsamnu", "Kislimu",
    "Tebetu", "Shabatu", "Addaru", "Addaru II",
    // Egyptian months
    "Thoth", "Phaophi", "Athyr", "Choiak", "Tybi", "Mechir", "Phamenoth", "Pharmuthi",
    "Pachons", "Payni", "Epiphi", "Mesore", "Epagomenae",
    // week numerals
    " I ", "II ", "III", "IV ", " V ", "VI ", "VII",
    // weekdays
    "SUN", "MON", "TUE", "WED", "THR", "FRI", "SAT",
};

void resetCalendarState() {
    for (MonthRecord& m : mnths) m = MonthRecord{};
    for (HolyDay& h : holy_days) h = HolyDay{};
    for (int16_t& n : month_length) n = 0;
    year_am = 0;
    month_count = -1;
    equinox_jd = 0.0;
    prev_equinox_jd = 0.0;
    next_equinox_jd = 0.0;
    equinox_day = 0;
    prev_equinox_day = 0;
    next_equinox_day = 0;
    first_month_adjust = 0;
    leap_month_adjust = 0;
    menu_choice = 1;
    new_year_request = 0;
    event_list_state = -1;
    event_month = -1;
    shavuot_counting = 1;
    sunset_long = -1.0;
    sunset_lat = -1.0;
    sunset_place_entered = false;
    time_zone = 0.0;
    dst = 0;
    month_counter = 1;
    number_of_months = 12;
}
