// How a screen reader meets a die: a toggle button, checked while held.
#pragma once

// Registers the die's accessible interface with Qt, once per program.
void InstallDieAccessible();
