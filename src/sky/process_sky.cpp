#include "sky/process_sky.h"

Sky sky;
