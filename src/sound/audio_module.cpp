// The audio module's one entry point; everything else in it stays hidden.
#include "sound/audio_module.h"

#include "sound/qt_wave_player.h"

extern "C" Q_DECL_EXPORT WavePlayer* pentaro_create_wave_player() { return new QtWavePlayer; }
