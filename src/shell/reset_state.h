// Resets every piece of process-wide state to its start value.
#pragma once

void resetState();
