/*
 * Builds a closed audio loop out of child processes: a server with its own runtime and home
 * folders, a client that feeds its sink silence, and a recorder on the sink's monitor. The
 * constructor fixes the environment that all three share, and Start() must return empty before
 * StartRecording() has a monitor to read. Recordings may then follow one another, each ended by
 * StopRecording(). Two free functions supply the sound to play and measure what was recorded.
 */
#include "private_pulse.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace {
constexpr int kStartTimeoutMs = 10000;
// A fresh null sink hands nothing to a recorder for about two seconds.
constexpr int kMonitorSettleMs = 2200;

// mkpath leaves the mode to the umask, so it is narrowed to the owner alone afterwards.
void MakePrivate(const QString& path) {
  QDir().mkpath(path);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
}  // namespace

PrivatePulse::PrivatePulse() {
  MakePrivate(m_dir.path() + QStringLiteral("/xdg"));
  MakePrivate(m_dir.path() + QStringLiteral("/home"));
  for (QProcess* p : {&m_server, &m_keepAlive, &m_recorder}) {
    p->setProcessEnvironment(Environment());
    // Should the test itself crash, its helpers end with it.
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  }
  // Start() quotes the server's log on failure, and this brings its stderr into the same
  // readAll().
  m_server.setProcessChannelMode(QProcess::MergedChannels);
  // Zero bytes are silence in s16le and never run out, so pacat keeps the sink running without
  // adding to a recording.
  m_keepAlive.setStandardInputFile(QStringLiteral("/dev/zero"));
}

// Clients go before the server they are connected to. This also works after a failed Start(),
// since End() passes over a process that is not running.
PrivatePulse::~PrivatePulse() {
  End(m_recorder);
  End(m_keepAlive);
  End(m_server);
}

QString PrivatePulse::MissingTool() {
  for (const char* tool : {"pulseaudio", "pactl", "pacat", "parec", "sox"})
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return QLatin1String(tool);
  return QString();
}

// Must name the same socket that Start() hands to the server.
QString PrivatePulse::ServerAddress() const { return QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/xdg/native"); }

QProcessEnvironment PrivatePulse::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/xdg"));
  env.insert(QStringLiteral("HOME"), m_dir.path() + QStringLiteral("/home"));
  env.insert(QStringLiteral("PULSE_SERVER"), ServerAddress());
  return env;
}

// Returns at the first step that fails; whatever was already started runs on until the destructor.
QString PrivatePulse::Start() {
  if (!m_dir.isValid()) return QStringLiteral("no temporary folder");
  const QString socket = m_dir.path() + QStringLiteral("/xdg/native");
  m_server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--disallow-exit"), QStringLiteral("-n"),
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                  QStringLiteral("--load=module-null-sink sink_name=out rate=44100 channels=2")});
  if (!m_server.waitForStarted()) return QStringLiteral("pulseaudio does not start");
  if (!ServerAnswers()) {
    const QString log = QString::fromLocal8Bit(m_server.readAll()).trimmed();
    return QStringLiteral("pulseaudio does not answer: ") + log.right(300);
  }
  QProcess defaultSink;
  defaultSink.setProcessEnvironment(Environment());
  defaultSink.start(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("out")});
  if (!defaultSink.waitForFinished() || defaultSink.exitCode() != 0) return QStringLiteral("no null sink");
  // Without a steady low-latency stream the monitor lags and loses data.
  m_keepAlive.start(QStringLiteral("pacat"),
                    {QStringLiteral("--playback"), QStringLiteral("-d"), QStringLiteral("out"),
                     QStringLiteral("--latency-msec=10"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=44100"), QStringLiteral("--channels=2")});
  if (!m_keepAlive.waitForStarted()) return QStringLiteral("pacat does not start");
  QThread::msleep(kMonitorSettleMs);
  // A started pacat may still have failed to connect, which shows only after the wait.
  if (m_keepAlive.state() != QProcess::Running) return QStringLiteral("pacat ended");
  return QString();
}

bool PrivatePulse::ServerAnswers() {
  // Only the sleeps count towards the limit: 10000 / 100 gives at most 100 tries, plus the time
  // each pactl takes.
  for (int waited = 0; waited < kStartTimeoutMs; waited += 100) {
    if (m_server.state() != QProcess::Running) return false;
    QProcess info;
    info.setProcessEnvironment(Environment());
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // The exit code means something only after a normal exit, so a crashed pactl counts as no
    // answer.
    if (info.waitForFinished() && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0) return true;
    QThread::msleep(100);
  }
  return false;
}

bool PrivatePulse::StartRecording(const QStringList& parecArgs) {
  QStringList args{QStringLiteral("-d"), QStringLiteral("out.monitor"), QStringLiteral("--latency-msec=10"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2")};
  m_recorder.start(QStringLiteral("parec"), args + parecArgs);
  // True means that parec runs, not that it already captures.
  return m_recorder.waitForStarted();
}

void PrivatePulse::StopRecording() {
  // Without a process the pid is 0, and kill(0, ...) would signal the test's whole process group.
  if (m_recorder.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(m_recorder.processId()), SIGINT);
  if (!m_recorder.waitForFinished(3000)) End(m_recorder);
}

// Asks first and forces after 3 s, so it can block for about 6 s.
void PrivatePulse::End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

double SoxRms(const QString& wavPath) {
  QProcess sox;
  // sox prints the stat report on stderr.
  sox.setProcessChannelMode(QProcess::MergedChannels);
  sox.start(QStringLiteral("sox"), {wavPath, QStringLiteral("-n"), QStringLiteral("stat")});
  if (!sox.waitForFinished(10000)) return -1;
  const QString report = QString::fromLocal8Bit(sox.readAll());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.eE+-]+)")).match(report);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

void WriteTestTone(const QString& path, double hertz, double seconds) {
  constexpr int rate = 44100;
  const int frames = static_cast<int>(seconds * rate);
  QByteArray pcm;
  for (int i = 0; i < frames; ++i) {
    // 44.1 samples are 1 ms: the factor is 0 at i = 0, about 0.5 at i = 22 and 1 from i = 45,
    // mirrored at the end.
    const double fade = std::min({1.0, i / 44.1, (frames - 1 - i) / 44.1});
    // 8192 of 32768 is a quarter of full scale, about -12 dBFS.
    const auto v = static_cast<qint16>(std::lround(8192 * fade * std::sin(2 * M_PI * hertz * i / rate)));
    pcm += static_cast<char>(v & 0xff);
    pcm += static_cast<char>((v >> 8) & 0xff);
  }
  QByteArray header = "RIFF";
  const auto le = [&header](quint32 value, int bytes) {
    for (int b = 0; b < bytes; ++b) header += static_cast<char>((value >> (8 * b)) & 0xff);
  };
  // The RIFF size leaves out its own 8 bytes: 44 header bytes - 8 = 36. A 1.5 s tone has 66150
  // frames, 132300 data bytes, and so 132336 here.
  le(36 + pcm.size(), 4);
  header += "WAVEfmt ";
  le(16, 4), le(1, 2), le(1, 2), le(rate, 4), le(rate * 2, 4), le(2, 2), le(16, 2);
  header += "data";
  le(pcm.size(), 4);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(header + pcm);
}
