// SKELETON: to be written (foundation).
#include "shell/legend.h"
void readLegendSection(char, char) {}
void pauseScreen() {}
