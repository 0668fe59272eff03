// The set-up every test binary shares: Qt offscreen, a private runtime folder,
// a temporary data folder, then every test.
#pragma once

int RunPentaroTests(int argc, char** argv);
