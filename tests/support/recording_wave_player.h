// A WavePlayer that records the paths it was asked to play.
#pragma once

#include <QStringList>

#include "sound/wave_player.h"

class RecordingWavePlayer : public WavePlayer {
public:
  void PlayWaveFile(const QString& path) override { played << path; }

  QStringList played;
};
