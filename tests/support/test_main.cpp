// Test main of every test binary but those that must not run as root.
#include "test_run.h"

int main(int argc, char** argv) { return RunPentaroTests(argc, argv); }
