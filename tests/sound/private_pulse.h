// A private PulseAudio server with one null sink "out", for checks of what
// really came out of the speakers: the server, a player that keeps the sink
// running and a recorder of its monitor, each ended by its own pid.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivatePulse {
public:
  PrivatePulse();
  ~PrivatePulse();
  PrivatePulse(const PrivatePulse&) = delete;
  PrivatePulse& operator=(const PrivatePulse&) = delete;

  // The first of pulseaudio, pactl, pacat, parec and sox that is not
  // installed; empty when all are.
  static QString MissingTool();

  // Starts the server and the sink and waits until the sink's monitor
  // delivers (about 2.5 s). Empty when ready, else why it is not.
  QString Start();
  // For PULSE_SERVER, before the program's first use of audio.
  QString ServerAddress() const;

  // Records the sink's monitor, 44.1 kHz stereo 16-bit: `parecArgs` give
  // the output, e.g. {"--file-format=wav", path} or {"--raw"} (read it from
  // Recorder()).
  bool StartRecording(const QStringList& parecArgs);
  // Interrupts the recorder, so that a wave file gets its header.
  void StopRecording();
  QProcess& Recorder() { return m_recorder; }

private:
  QProcessEnvironment Environment() const;
  bool ServerAnswers();
  static void End(QProcess& process);

  QTemporaryDir m_dir;
  QProcess m_server;
  QProcess m_keepAlive;
  QProcess m_recorder;
};

// The RMS amplitude sox finds in a wave file (0..1), or -1 when sox fails.
double SoxRms(const QString& wavPath);

// Writes a mono 16-bit 44.1 kHz sine tone at -12 dBFS, with 1 ms fades so it
// starts and ends without a click: what the audio checks play and look for.
void WriteTestTone(const QString& path, double hertz, double seconds);
