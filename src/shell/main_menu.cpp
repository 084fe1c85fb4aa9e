// SKELETON: to be written (menu).
#include "shell/main_menu.h"
void runMainMenu() {}
