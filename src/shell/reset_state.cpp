// SKELETON: to be written (foundation); every module adds its reset here.
#include "shell/reset_state.h"
void resetState() {}
