// The audio module this build made (shared/module_fingerprint.h).
#pragma once

#include "shared/module_fingerprint.h"

// Recorded when the module was linked.
ModuleFingerprint BuiltAudioModuleFingerprint();
