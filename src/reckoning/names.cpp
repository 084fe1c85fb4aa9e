// The shared table of names.
#include "reckoning/names.h"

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
