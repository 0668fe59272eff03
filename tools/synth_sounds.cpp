// Writes the game's nineteen default sounds into the folder named on the
// command line. Every sound is built here from sine waves and noise, so the
// files are ours alone and every build writes the same bytes.
//
// Each sound is mono 16-bit PCM at 44.1 kHz, starts and ends softly, peaks no
// higher than about -6 dBFS and is held below a loudness ceiling, so a long
// fanfare is not much louder than a short click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A fixed-seed generator: the same noise on every build.
class Noise {
public:
  explicit Noise(std::uint64_t seed) : m_state(seed * 2654435761u + 1) {}
  double Next() {  // uniform in [-1, 1)
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return static_cast<double>(m_state >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }
  double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) / 2.0; }

private:
  std::uint64_t m_state;
};

// A second-order band-pass (constant peak gain), for noise that should sound
// like wood or air rather than hiss.
class BandPass {
public:
  void Tune(double centre, double q) {
    const double w = 2.0 * kPi * centre / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    m_b0 = alpha / a0;
    m_a1 = -2.0 * std::cos(w) / a0;
    m_a2 = (1.0 - alpha) / a0;
  }
  double Step(double x) {
    const double y = m_b0 * x - m_b0 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

private:
  double m_b0 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// One partial of a voice: its frequency as a multiple of the note's, its
// level, and how much faster than the note it dies away (wood and bells lose
// their upper partials first).
struct Partial {
  double ratio;
  double level;
  double decayScale;
};

struct Timbre {
  std::vector<Partial> partials;
  double attack;   // seconds to full level; a few ms avoids a click
  double decay;    // seconds for the level to fall to 1/e
  double release;  // seconds of fade at the note's end
  double vibrato = 0.0;  // depth as a fraction of the frequency
};

const Timbre kBell{{{1.0, 1.0, 1.0}, {2.0, 0.30, 0.6}, {2.76, 0.22, 0.45}, {5.40, 0.10, 0.25},
                    {8.93, 0.04, 0.15}},
                   0.002, 0.45, 0.04};
const Timbre kMallet{{{1.0, 1.0, 1.0}, {3.99, 0.20, 0.18}, {9.15, 0.05, 0.07}}, 0.0015, 0.18, 0.03};
const Timbre kPluck{{{1.0, 1.0, 1.0}, {2.0, 0.45, 0.55}, {3.0, 0.22, 0.35}, {4.0, 0.10, 0.25},
                     {5.0, 0.05, 0.2}},
                    0.003, 0.28, 0.03};
const Timbre kBrass{{{1, 1.0, 1}, {2, 0.62, 1}, {3, 0.45, 1}, {4, 0.32, 1}, {5, 0.22, 1}, {6, 0.14, 1},
                     {7, 0.08, 1}, {8, 0.05, 1}},
                    0.035, 3.0, 0.09, 0.004};
const Timbre kFlute{{{1.0, 1.0, 1.0}, {2.0, 0.12, 0.8}, {3.0, 0.04, 0.6}}, 0.012, 0.6, 0.04};
const Timbre kReed{{{1, 1.0, 1}, {3, 0.36, 1}, {5, 0.17, 1}, {7, 0.09, 1}, {9, 0.05, 1}, {11, 0.03, 1}},
                   0.010, 2.0, 0.035};

// Level at time t of a note lasting `length`: a raised-cosine attack, an
// exponential decay and a raised-cosine release to exactly zero.
double Envelope(double t, double length, double attack, double decay, double release) {
  if (t < 0 || t >= length) return 0.0;
  double level = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : std::exp(-(t - attack) / decay);
  const double left = length - t;
  if (left < release) level *= 0.5 - 0.5 * std::cos(kPi * left / release);
  return level;
}

void Grow(Samples& out, int frames) {
  if (static_cast<int>(out.size()) < frames) out.resize(frames, 0.0);
}

struct Note {
  double start;   // seconds
  double length;  // seconds, release included
  double pitch;   // MIDI note number; fractions allowed
  double level;
  double glide = 0.0;  // semitones reached by the end of the note
};

void AddNote(Samples& out, const Note& note, const Timbre& timbre) {
  const int first = FrameAt(note.start);
  const int count = FrameAt(note.length);
  Grow(out, first + count);
  for (const Partial& p : timbre.partials) {
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double bend = std::pow(2.0, note.glide * (t / note.length) / 12.0);
      const double wobble = 1.0 + timbre.vibrato * std::sin(2.0 * kPi * 5.2 * t) * std::min(1.0, t / 0.15);
      const double freq = Midi(note.pitch) * p.ratio * bend * wobble;
      if (freq > 16000.0) break;  // shrill to some, unheard by others, and near folding back
      phase += 2.0 * kPi * freq / kRate;
      const double env =
          Envelope(t, note.length, timbre.attack, timbre.decay * p.decayScale, timbre.release);
      out[first + i] += note.level * p.level * env * std::sin(phase);
    }
  }
}

void AddNotes(Samples& out, const std::vector<Note>& notes, const Timbre& timbre) {
  for (const Note& n : notes) AddNote(out, n, timbre);
}

// One die striking the table or another die: a band-passed noise tick that
// rings briefly at a random pitch, with a little low knock of the table.
void AddClack(Samples& out, double start, double level, Noise& noise) {
  const int first = FrameAt(start);
  const int count = FrameAt(0.045);
  Grow(out, first + count);
  BandPass body;
  body.Tune(noise.Between(1800.0, 4200.0), noise.Between(4.0, 9.0));
  const double ring = noise.Between(1400.0, 3200.0);
  const double ringDecay = noise.Between(0.004, 0.010);
  const double knock = noise.Between(160.0, 260.0);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double burst = Envelope(t, 0.045, 0.0004, 0.0025, 0.005);
    double s = 2.2 * body.Step(noise.Next() * burst);
    s += 0.35 * Envelope(t, 0.045, 0.0004, ringDecay, 0.005) * std::sin(2.0 * kPi * ring * t);
    s += 0.25 * Envelope(t, 0.045, 0.001, 0.012, 0.005) * std::sin(2.0 * kPi * knock * t);
    out[first + i] += level * s;
  }
}

// Air: noise through a band-pass whose centre follows `centre(progress)`.
void AddWhoosh(Samples& out, double start, double length, double level,
               const std::function<double(double)>& centre, Noise& noise) {
  const int first = FrameAt(start);
  const int count = FrameAt(length);
  Grow(out, first + count);
  BandPass a, b;
  for (int i = 0; i < count; ++i) {
    const double x = static_cast<double>(i) / count;
    if (i % 32 == 0) {
      a.Tune(centre(x), 1.4);
      b.Tune(centre(x), 1.4);
    }
    const double hump = std::pow(std::sin(kPi * x), 2.0) * (1.0 - 0.35 * x);
    out[first + i] += level * hump * b.Step(a.Step(noise.Next()));
  }
}

// Scales to the target peak (in dBFS) unless the loudest
// 50 ms would then pass the loudness ceiling, softens both ends and adds a
// little silence so nothing is cut at the very last sample.
std::vector<std::int16_t> Finish(Samples s, double peakDb) {
  double peak = 1e-9;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  const int window = FrameAt(0.05);
  double loudest = 1e-9;
  for (std::size_t from = 0; from < s.size(); from += window / 2) {
    double sum = 0.0;
    const std::size_t to = std::min(s.size(), from + window);
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    loudest = std::max(loudest, std::sqrt(sum / window));
  }
  const double ceilingRms = std::pow(10.0, -15.0 / 20.0);
  const double gain = std::min(std::pow(10.0, peakDb / 20.0) / peak, ceilingRms / loudest);

  const int fade = std::min<int>(FrameAt(0.003), static_cast<int>(s.size()) / 2);
  for (int i = 0; i < fade; ++i) {
    const double f = 0.5 - 0.5 * std::cos(kPi * i / fade);
    s[i] *= f;
    s[s.size() - 1 - i] *= f;
  }
  s.resize(s.size() + FrameAt(0.05), 0.0);

  std::vector<std::int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767.0));
  return pcm;
}

void PutLe(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& pcm) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string bytes = "RIFF";
  PutLe(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLe(bytes, 16, 4);
  PutLe(bytes, 1, 2);  // PCM
  PutLe(bytes, 1, 2);  // mono
  PutLe(bytes, kRate, 4);
  PutLe(bytes, kRate * 2, 4);
  PutLe(bytes, 2, 2);
  PutLe(bytes, 16, 2);
  bytes += "data";
  PutLe(bytes, dataBytes, 4);
  for (std::int16_t v : pcm) PutLe(bytes, static_cast<std::uint16_t>(v), 2);
  // Written beside the target and renamed, so an interrupted build never
  // leaves a half file that looks finished.
  const std::string temp = path + ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

// ---- The sounds ---------------------------------------------------------

// Five dice thrown together: each bounces a few times, ever sooner and
// softer, and they knock into each other on the way; about 0.6 s, as long as
// the roll animation at its usual speed.
Samples RollDice() {
  Samples s;
  Noise noise(2);
  for (int die = 0; die < 5; ++die) {
    double t = noise.Between(0.0, 0.05);
    double gap = noise.Between(0.07, 0.11);
    double level = noise.Between(0.7, 1.0);
    while (t < 0.57 && gap > 0.012) {
      AddClack(s, t, level, noise);
      t += gap * noise.Between(0.8, 1.2);
      gap *= noise.Between(0.82, 0.9);
      level *= noise.Between(0.8, 0.9);
    }
  }
  for (int knock = 0; knock < 6; ++knock) AddClack(s, noise.Between(0.03, 0.4), noise.Between(0.25, 0.5), noise);
  Grow(s, FrameAt(0.62));
  return s;
}

Samples Introduction() {
  Samples s;
  AddNotes(s, {{0.00, 0.30, 67, 0.5}, {0.12, 0.30, 72, 0.5}, {0.24, 0.30, 76, 0.5}, {0.36, 0.40, 79, 0.55},
               {0.54, 0.25, 81, 0.45}, {0.66, 0.30, 79, 0.45}},
           kMallet);
  AddNotes(s, {{0.36, 0.5, 79, 0.15}, {0.84, 1.0, 84, 0.40}, {0.84, 1.0, 76, 0.22}, {0.84, 1.0, 72, 0.22},
               {0.84, 1.0, 67, 0.18}},
           kBell);
  AddNote(s, {0.84, 0.35, 84, 0.35}, kMallet);
  return s;
}

Samples ToGame() {
  Samples s;
  AddNotes(s, {{0.00, 0.14, 67, 0.5}, {0.00, 0.14, 72, 0.35}, {0.11, 0.45, 76, 0.5}, {0.11, 0.45, 84, 0.4}},
           kPluck);
  AddNote(s, {0.11, 0.5, 84, 0.12}, kBell);
  return s;
}

Samples ScoreTheRoll() {
  Samples s;
  AddNotes(s, {{0.00, 0.22, 79, 0.55}, {0.05, 0.26, 86, 0.45}}, kMallet);
  return s;
}

Samples EndOfTurn() {
  Samples s;
  AddNotes(s, {{0.00, 0.25, 76, 0.5}, {0.13, 0.30, 71, 0.5}}, kMallet);
  return s;
}

Samples EndOfGame() {
  Samples s;
  AddNotes(s, {{0.00, 0.25, 72, 0.45}, {0.12, 0.25, 76, 0.45}, {0.24, 0.25, 79, 0.45}}, kMallet);
  AddNotes(s, {{0.40, 1.0, 72, 0.3}, {0.40, 1.0, 76, 0.3}, {0.40, 1.0, 79, 0.3}, {0.40, 1.0, 84, 0.35}},
           kBell);
  return s;
}

// A farewell: a falling arpeggio whose last note rings out within the two
// seconds the game waits before it closes.
Samples ExitGame() {
  Samples s;
  AddNotes(s, {{0.00, 0.3, 79, 0.5}, {0.15, 0.3, 76, 0.5}, {0.30, 0.3, 72, 0.5}}, kMallet);
  AddNotes(s, {{0.45, 0.9, 67, 0.45}, {0.45, 0.9, 72, 0.2}}, kBell);
  return s;
}

Samples PentaroRolled() {
  Samples s;
  const double notes[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) AddNote(s, {0.05 * i, 0.7 - 0.05 * i, notes[i], 0.35}, kBell);
  AddNotes(s, {{0.25, 0.55, 96, 0.25}, {0.25, 0.55, 91, 0.2}}, kPluck);
  Noise noise(8);
  for (int i = 0; i < 8; ++i) AddNote(s, {0.3 + 0.05 * i, 0.2, 103 + noise.Between(-2, 3), 0.06}, kBell);
  return s;
}

Samples PentaroBonus() {
  Samples s;
  AddNotes(s, {{0.00, 0.09, 83, 0.45}, {0.07, 0.45, 88, 0.5}}, kPluck);
  AddNotes(s, {{0.07, 0.5, 100, 0.1}, {0.12, 0.4, 95, 0.08}}, kBell);
  return s;
}

Samples HighScore() {
  Samples s;
  const double tune[] = {72, 76, 79, 84, 79, 84};
  for (int i = 0; i < 6; ++i) AddNote(s, {0.09 * i, i == 5 ? 0.5 : 0.18, tune[i], 0.5}, kPluck);
  AddNotes(s, {{0.45, 0.55, 76, 0.2}, {0.45, 0.55, 79, 0.2}, {0.45, 0.6, 88, 0.15}}, kBell);
  return s;
}

// Three short calls and a held chord, brass-like, with a bell on top.
Samples BestAllTimeHigh() {
  Samples s;
  AddNotes(s, {{0.00, 0.11, 67, 0.45}, {0.13, 0.11, 67, 0.45}, {0.26, 0.11, 67, 0.45}}, kBrass);
  AddNotes(s, {{0.40, 0.95, 72, 0.45}, {0.40, 0.95, 76, 0.32}, {0.40, 0.95, 79, 0.3}, {0.40, 0.95, 60, 0.25}},
           kBrass);
  AddNotes(s, {{0.40, 1.1, 96, 0.15}, {0.55, 1.0, 91, 0.1}}, kBell);
  return s;
}

// A gentle buzz: two reed tones a little apart, so they beat, sliding down.
Samples Mistake() {
  Samples s;
  AddNotes(s, {{0.00, 0.28, 52, 0.5, -1.0}, {0.00, 0.28, 52.8, 0.45, -1.0}}, kReed);
  return s;
}

Samples ScoredAZero() {
  Samples s;
  AddNotes(s, {{0.00, 0.20, 76, 0.5}, {0.14, 0.20, 72, 0.5}, {0.28, 0.35, 69, 0.5}}, kMallet);
  AddNote(s, {0.28, 0.40, 57, 0.25, -0.6}, kFlute);
  return s;
}

Samples OopsUndo() {
  Samples s;
  AddNotes(s, {{0.00, 0.12, 79, 0.5, -0.4}, {0.12, 0.22, 74, 0.5, -1.2}}, kFlute);
  return s;
}

Samples ClickOnMenu() {
  Samples s;
  Noise noise(15);
  AddClack(s, 0.0, 0.35, noise);
  AddNote(s, {0.0, 0.03, 96, 0.25}, kMallet);
  return s;
}

// A wooden tock, lower and rounder than the menu click.
Samples HoldADice() {
  Samples s;
  AddNote(s, {0.0, 0.08, 79, 0.6}, Timbre{{{1.0, 1.0, 1.0}, {2.72, 0.3, 0.5}}, 0.001, 0.018, 0.02});
  Noise noise(16);
  AddClack(s, 0.0, 0.15, noise);
  return s;
}

Samples UpperBonus() {
  Samples s;
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) AddNote(s, {0.08 * i, 0.9 - 0.08 * i, notes[i], 0.4}, kBell);
  return s;
}

Samples MenuDrop() {
  Samples s;
  Noise noise(18);
  AddWhoosh(s, 0.0, 0.22, 1.0, [](double x) { return 500.0 + 1800.0 * std::sin(kPi * x * 0.8); }, noise);
  return s;
}

Samples ShowScores() {
  Samples s;
  const double notes[] = {72, 74, 76, 79, 81, 84};
  for (int i = 0; i < 6; ++i) AddNote(s, {0.035 * i, 0.5 - 0.035 * i, notes[i], 0.4}, kPluck);
  return s;
}

struct SoundFile {
  const char* name;
  Samples (*make)();
  double peakDb;
};

// Clicks and whooshes are heard hundreds of times a game, so they sit lower.
const SoundFile kSounds[] = {
    {"TPIntro.wav", Introduction, -6},       {"TPNewGame.wav", ToGame, -6},
    {"TPRollDice.wav", RollDice, -6},        {"TPScoreRoll.wav", ScoreTheRoll, -7},
    {"TPEOT.wav", EndOfTurn, -7},            {"TPEOG.wav", EndOfGame, -6},
    {"TPExit.wav", ExitGame, -6},            {"TPPntr.wav", PentaroRolled, -6},
    {"TPPntrBonus.wav", PentaroBonus, -6},   {"TPHighScore.wav", HighScore, -6},
    {"TPBestATH.wav", BestAllTimeHigh, -6},  {"TPMistake.wav", Mistake, -7},
    {"TPScore0.wav", ScoredAZero, -7},       {"TPOops.wav", OopsUndo, -7},
    {"TPMnuClk.wav", ClickOnMenu, -10},      {"TPHoldDice.wav", HoldADice, -9},
    {"TPUpBonus.wav", UpperBonus, -6},       {"TPMnuDrop.wav", MenuDrop, -12},
    {"TPShowSB.wav", ShowScores, -7},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  for (const SoundFile& sound : kSounds) {
    const std::string path = folder + "/" + sound.name;
    if (!WriteWave(path, Finish(sound.make(), sound.peakDb))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
