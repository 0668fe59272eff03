// A folder on which writing fails the way a full disk fails: really, in the
// kernel, with no fake inside the game's code.
//
//   Tmpfs:          a tiny tmpfs mounted on the folder and filled to the last
//                   byte (needs root and a container that allows mounts);
//   FileSizeLimit:  RLIMIT_FSIZE lowered for the process while the object
//                   lives, so every write past a few bytes fails with EFBIG
//                   (SIGXFSZ ignored meanwhile). Works for every user.
//
// Files written before Fill() keep their contents; afterwards a save of any
// real size must fail. The folder is unmounted and the limit restored when
// the object goes.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <ostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

enum class FullDiskKind { Tmpfs, FileSizeLimit };

inline std::string FullDiskKindName(FullDiskKind kind) {
  return kind == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit";
}
inline void PrintTo(FullDiskKind kind, std::ostream* os) { *os << FullDiskKindName(kind); }

class FullDisk {
public:
  // Prepares `folder` (which must exist and be empty): for Tmpfs, mounts a
  // small file system on it. Available() tells whether that worked.
  FullDisk(FullDiskKind kind, const QString& folder) : m_kind(kind), m_folder(folder) {
    if (m_kind == FullDiskKind::Tmpfs) {
      const QByteArray path = QFile::encodeName(folder);
      m_available = geteuid() == 0 && mount("tmpfs", path.constData(), "tmpfs", 0, "size=4m") == 0;
      m_mounted = m_available;
    } else {
      m_available = true;
    }
  }
  ~FullDisk() {
    Release();
    if (m_mounted) umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Available() const { return m_available; }

  // From now on the disk is full.
  void Fill() {
    if (m_kind == FullDiskKind::Tmpfs) {
      QFile filler(m_folder + QStringLiteral("/filler"));
      if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
      const QByteArray block(4096, 'x');
      while (filler.write(block) == block.size()) {
      }
      // The last partial block: byte by byte until nothing more fits.
      while (filler.write("x", 1) == 1) {
      }
    } else {
      m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &m_oldLimit);
      rlimit low = m_oldLimit;
      low.rlim_cur = 4;
      m_limited = setrlimit(RLIMIT_FSIZE, &low) == 0;
    }
  }

  // Space again: the filler goes, the limit is lifted.
  void Release() {
    if (m_kind == FullDiskKind::Tmpfs) {
      QFile::remove(m_folder + QStringLiteral("/filler"));
    } else if (m_limited) {
      setrlimit(RLIMIT_FSIZE, &m_oldLimit);
      std::signal(SIGXFSZ, m_oldSignal);
      m_limited = false;
    }
  }

private:
  FullDiskKind m_kind;
  QString m_folder;
  bool m_available = false;
  bool m_mounted = false;
  bool m_limited = false;
  rlimit m_oldLimit{};
  void (*m_oldSignal)(int) = SIG_DFL;
};
