// The program's one sky while the reckoning still reaches it directly.
#pragma once

#include "sky/slots.h"

extern Sky sky;
