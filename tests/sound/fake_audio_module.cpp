// Stand-ins for a broken audio module, built twice: one without the function
// the game looks for, one whose function makes no player.
#include "sound/wave_player.h"

#ifdef FAKE_MODULE_MAKES_NO_PLAYER
extern "C" Q_DECL_EXPORT WavePlayer* pentaro_create_wave_player() { return nullptr; }
#else
extern "C" Q_DECL_EXPORT int pentaro_create_something_else() { return 1; }
#endif
