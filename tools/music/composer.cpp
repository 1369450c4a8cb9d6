// Writes the game's background music as a 4-channel ProTracker "M.K." module.
//   usage: composer SONG.txt OUTPUT.snd
// The tune comes from the song text (see assets/src/music/PelboColors.txt and the README);
// the instruments are synthesised here, from sine tables and a fixed-seed noise generator,
// so two runs write the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/biquad.h"
#include "common/file_write.h"
#include "common/rng.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPaulaClock = 3546895.0;  // PAL; the rate of a period p is kPaulaClock / p
constexpr int kRowsPerPattern = 64;
constexpr int kChannels = 4;

[[noreturn]] void Fail(const std::string& msg) {
  std::cerr << "composer: " << msg << "\n";
  std::exit(1);
}

// ---------------------------------------------------------------------------------------------
// Instrument samples

using Rng = tools::XorShift32;
using Biquad = tools::Biquad;

struct Sample {
  std::string name;
  std::vector<int8_t> data;
  int volume = 64;        // 0..64
  size_t loop_start = 0;  // in bytes; loop_len 0 means a one-shot sample
  size_t loop_len = 0;
};

// Scales to the given peak (fraction of 127) and quantises. Lengths are kept even because the
// module counts sample lengths in 16-bit words.
std::vector<int8_t> Quantise(std::vector<double> v, double peak) {
  if (v.size() % 2) v.push_back(0.0);
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  std::vector<int8_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i)
    out[i] = static_cast<int8_t>(std::lround(std::clamp(v[i] / m * peak * 127, -127.0, 127.0)));
  return out;
}

double Smooth(double u) {  // 0..1 -> 0..1, flat at both ends
  u = std::clamp(u, 0.0, 1.0);
  return u * u * (3 - 2 * u);
}

// A sustained tone whose waveform repeats every `cycle` samples. The part before the loop
// carries the attack and a settling of level and brightness; the loop holds whole cycles of
// both oscillators, so it wraps without a seam. `harm(h, bright)` gives the level of harmonic h.
template <typename Harm>
Sample Sustained(const std::string& name, int cycle, size_t prefix, size_t loop, int attack, double level_end,
                 double bright0, double bright1, double chorus, int chorus_cycles, Harm harm) {
  const int max_h = cycle / 2 - 1;
  std::vector<double> v(prefix + loop);
  const double f2 = static_cast<double>(chorus_cycles) / loop;  // second oscillator, in cycles/sample
  for (size_t n = 0; n < v.size(); ++n) {
    const double u = Smooth(static_cast<double>(n) / prefix);
    const double bright = bright0 + (bright1 - bright0) * u;
    const double level = (1.0 + (level_end - 1.0) * u) * std::min(1.0, static_cast<double>(n) / attack);
    double x = 0;
    for (int h = 1; h <= max_h; ++h) {
      const double a = harm(h, bright);
      x += a * std::sin(2 * kPi * h * n / cycle);
      if (chorus > 0 && h * f2 < 0.5) x += chorus * a * std::sin(2 * kPi * h * f2 * n + 0.9 * h);
    }
    v[n] = x * level;
  }
  Sample s;
  s.name = name;
  s.data = Quantise(v, 0.95);
  s.loop_start = prefix;
  s.loop_len = loop;
  return s;
}

// The lead: a soft pulse (width 0.25) with a slightly detuned twin for width. 32-sample cycle.
Sample Lead() {
  auto harm = [](int h, double bright) {
    const double pulse = std::sin(kPi * h * 0.25) / h;
    return pulse / (1.0 + std::pow(h / bright, 2.0));
  };
  return Sustained("lead: soft pulse", 32, 1024, 4096, 40, 0.78, 20.0, 14.0, 0.28, 129, harm);
}

// The flute: nearly a sine, with a breath of the harmonics up to the eighth for an edge.
Sample Flute() {
  auto harm = [](int h, double bright) {
    if (h == 1) return 1.0;
    if (h == 2) return 0.14 * bright;
    if (h == 3) return 0.10 * bright;
    if (h <= 8) return 0.16 / h * bright;  // the breath's edge
    return 0.0;
  };
  return Sustained("flute: near sine", 32, 1024, 4096, 60, 0.85, 1.6, 1.0, 0.18, 129, harm);
}

// The bass: a saw, bright at the pluck and rounding off into a warm sustain. 64-sample cycle.
Sample Bass() {
  auto harm = [](int h, double bright) { return (1.0 / h) / (1.0 + std::pow(h / bright, 2.0)); };
  return Sustained("bass: rounded saw", 64, 2048, 512, 12, 0.55, 11.0, 3.2, 0.0, 0, harm);
}

// The keys: an electric-piano pluck, fundamental at 1/32 of the sample rate, dying away.
Sample Keys() {
  const double rate = kPaulaClock / 214;  // seconds below are at C-3
  std::vector<double> v(15000);
  struct P {
    double h, amp, tau;
  };
  // The tine's bell partials (7, 10, 14) give the attack its shine.
  const P parts[] = {{1, 1.0, 0.55},  {2, 0.42, 0.30}, {3, 0.20, 0.20},  {4, 0.14, 0.14},
                     {5, 0.08, 0.10}, {7, 0.12, 0.06}, {10, 0.10, 0.04}, {14, 0.08, 0.025}};
  for (size_t n = 0; n < v.size(); ++n) {
    const double t = n / rate;
    double x = 0;
    for (const P& p : parts) x += p.amp * std::exp(-t / p.tau) * std::sin(2 * kPi * p.h * n / 32.0);
    v[n] = x * std::min(1.0, n / 24.0);
  }
  for (size_t i = 0; i < 400; ++i) v[v.size() - 1 - i] *= i / 400.0;
  Sample s;
  s.name = "keys: e-piano pluck";
  s.data = Quantise(v, 0.95);
  return s;
}

// Drums: recorded at the C-3 rate and struck at C-3 (the toms at several notes, the cymbals
// at B-3, below).
constexpr double kDrumRate = kPaulaClock / 214;

Sample Kick() {
  std::vector<double> v(static_cast<size_t>(0.32 * kDrumRate));
  double ph = 0;
  for (size_t n = 0; n < v.size(); ++n) {
    const double t = n / kDrumRate;
    const double f = 52 + 95 * std::exp(-t / 0.028);
    ph += 2 * kPi * f / kDrumRate;
    const double knock = 0.25 * std::sin(3 * ph) * std::exp(-t / 0.012);  // a little click on top
    v[n] = (std::sin(ph) * std::exp(-t / 0.10) + knock) * std::min(1.0, t / 0.0015);
  }
  for (size_t i = 0; i < 200; ++i) v[v.size() - 1 - i] *= i / 200.0;
  return {"kick", Quantise(v, 0.95)};
}

Sample Snare() {
  std::vector<double> v(static_cast<size_t>(0.24 * kDrumRate));
  Rng rng(0x5a4e0001u);
  Biquad lp = Biquad::Make(Biquad::Kind::LowPass, 7200, 0.7, kDrumRate);
  Biquad hp = Biquad::Make(Biquad::Kind::HighPass, 900, 0.7, kDrumRate);
  for (size_t n = 0; n < v.size(); ++n) {
    const double t = n / kDrumRate;
    const double noise = lp.Run(hp.Run(rng.Bipolar()));
    const double body = std::sin(2 * kPi * 188 * t) * std::exp(-t / 0.035);
    v[n] = (0.9 * noise * std::exp(-t / 0.055) + 0.55 * body) * std::min(1.0, t / 0.001);
  }
  for (size_t i = 0; i < 200; ++i) v[v.size() - 1 - i] *= i / 200.0;
  return {"snare", Quantise(v, 0.95)};
}

// The cymbals are struck at B-3, the module's highest note, and recorded at its rate, so their
// noise reaches up to 15 kHz instead of stopping at the C-3 rate's 8 kHz.
constexpr double kCymbalRate = kPaulaClock / 113;

Sample Hat(const std::string& name, double len, double tau, uint32_t seed) {
  std::vector<double> v(static_cast<size_t>(len * kCymbalRate));
  Rng rng(seed);
  Biquad hp = Biquad::Make(Biquad::Kind::HighPass, 6500, 0.8, kCymbalRate);
  Biquad hp2 = Biquad::Make(Biquad::Kind::HighPass, 6500, 0.8, kCymbalRate);
  // A metallic shimmer in the hiss: inharmonic partials, as a struck plate has.
  const double ring[] = {7130, 8420, 10270, 12350};
  for (size_t n = 0; n < v.size(); ++n) {
    const double t = n / kCymbalRate;
    double metal = 0;
    for (double f : ring) metal += std::sin(2 * kPi * f * t);
    const double noise = hp2.Run(hp.Run(rng.Bipolar()));
    v[n] = (noise + 0.12 * metal) * std::exp(-t / tau) * std::min(1.0, t / 0.0008);
  }
  for (size_t i = 0; i < 100; ++i) v[v.size() - 1 - i] *= i / 100.0;
  return {name, Quantise(v, 0.95)};
}

Sample Tom() {
  std::vector<double> v(static_cast<size_t>(0.34 * kDrumRate));
  double ph = 0;
  for (size_t n = 0; n < v.size(); ++n) {
    const double t = n / kDrumRate;
    ph += 2 * kPi * (150 + 60 * std::exp(-t / 0.05)) / kDrumRate;
    v[n] = std::sin(ph) * std::exp(-t / 0.12) * std::min(1.0, t / 0.0015);
  }
  for (size_t i = 0; i < 200; ++i) v[v.size() - 1 - i] *= i / 200.0;
  return {"tom", Quantise(v, 0.95)};
}

// ---------------------------------------------------------------------------------------------
// The instruments as the song text names them.

struct Instrument {
  int sample;         // 1-based sample number
  int octave_shift;   // module octave = written octave + shift (module octaves are 1..3)
  int vibrato_delay;  // rows before vibrato starts on a held note; 0 = none
  int vibrato;        // 4xy parameter
};

const std::map<std::string, Instrument> kInstruments = {
    {"lead", {1, -2, 4, 0x51}},  // written C4 sounds at C-2: 32-sample cycle
    {"flute", {2, -2, 3, 0x51}},
    {"bass", {3, -1, 0, 0}},  // 64-sample cycle: written C2 at C-1
    {"keys", {4, -2, 0, 0}},  // C-3 plays the recorded C5
};

struct DrumHit {
  int sample, note, volume;  // note index 0..35 (C-1 = 0)
};
const std::map<char, DrumHit> kDrums = {
    {'k', {5, 24, 54}}, {'K', {5, 24, 64}}, {'s', {6, 24, 40}}, {'S', {6, 24, 50}},
    {'h', {7, 35, 48}}, {'H', {7, 35, 60}}, {'o', {8, 35, 44}}, {'O', {8, 35, 56}},
    {'1', {9, 17, 42}}, {'2', {9, 21, 42}}, {'3', {9, 24, 42}},
};

// Default volume of each sample (1-based order as in main). The channel levels keep the mix of
// four channels well below full scale; a drum struck at its default needs no volume effect.
const std::array<int, 9> kSampleVolumes = {46, 42, 34, 26, 54, 40, 48, 44, 42};

const std::array<int, 36> kPeriods = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,   // C-1 .. B-1
                                      428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,   // C-2 .. B-2
                                      214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};  // C-3 .. B-3

// ---------------------------------------------------------------------------------------------
// The song text

struct Cell {
  int sample = 0;
  int note = -1;  // index into kPeriods, -1 = none
  int effect = 0, param = 0;
  bool has_effect = false;
};
using Pattern = std::array<std::array<Cell, kChannels>, kRowsPerPattern>;

struct Song {
  std::string title = "untitled";
  int speed = 6, tempo = 125, bar_rows = 16;
  std::vector<int> arp = {0, 1, 2, 1};
  int arp_step = 2;
  std::vector<int> pan;  // 8xx per channel; empty = the player's default
  std::vector<std::string> pattern_names;
  std::vector<Pattern> patterns;
  std::vector<int> pattern_rows;  // rows each pattern plays
  std::vector<int> order;
  int loop = -1;  // order position the song jumps back to at its end; -1 = the player's default
  // Settings of the pattern being read; each pattern starts from the defaults.
  int rows = kRowsPerPattern;                            // rows played before a pattern break
  int transpose = 0;                                     // semitones added to the lines that follow
  std::array<int, kChannels> level{100, 100, 100, 100};  // percent of each note's volume
};

// A note's volume after the pattern's level: `written` (-1 = the sample's own) scaled by
// `percent`; -1 when the sample's own volume stands.
int ScaledVolume(int written, int sample, int percent) {
  const int own = kSampleVolumes[sample - 1];
  const int base = written >= 0 ? written : own;
  const int scaled = std::min(64, (base * percent + 50) / 100);
  return written < 0 && scaled == own ? -1 : scaled;
}

// "C4", "F#3", "Bb4" -> semitones from C0.
int ParsePitch(const std::string& s, const std::string& where) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') Fail(where + ": bad note '" + s + "'");
  int semi = base[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#') {
    ++semi;
    ++i;
  } else if (s[i] == 'b') {
    --semi;
    ++i;
  }
  if (i + 1 != s.size() || !isdigit(static_cast<unsigned char>(s[i]))) Fail(where + ": bad note '" + s + "'");
  return semi + 12 * (s[i] - '0');
}

void SetEffect(Cell& c, int effect, int param, const std::string& where) {
  if (c.has_effect) Fail(where + ": two effects in one cell");
  c.effect = effect;
  c.param = param;
  c.has_effect = true;
}

int ModuleNote(const Instrument& ins, int pitch, const std::string& where) {
  const int n = pitch + 12 * ins.octave_shift - 12;  // C-1 is index 0
  if (n < 0 || n >= 36) Fail(where + ": note out of the module's three octaves");
  return n;
}

// A melodic line: notes, rests, holds and broken chords, each with a length in rows.
void ParseLine(const Song& song, Pattern& pat, int ch, const Instrument& ins, std::istringstream& in,
               const std::string& where) {
  int row = 0;
  int held_from = -1;  // row where the sounding note started, for the vibrato
  auto vibrato_until = [&](int end) {
    if (held_from < 0 || ins.vibrato_delay == 0) return;
    for (int r = held_from + ins.vibrato_delay; r < end; ++r)
      if (!pat[r][ch].has_effect) SetEffect(pat[r][ch], 4, ins.vibrato, where);
  };
  std::string tok;
  while (in >> tok) {
    if (tok == "|") {
      if (row % song.bar_rows) Fail(where + ": bar line at row " + std::to_string(row));
      continue;
    }
    const size_t colon = tok.rfind(':');
    if (colon == std::string::npos) Fail(where + ": token without length '" + tok + "'");
    std::string head = tok.substr(0, colon), tail = tok.substr(colon + 1);
    int volume = -1;
    if (const size_t at = tail.find('@'); at != std::string::npos) {
      volume = std::stoi(tail.substr(at + 1));
      tail.resize(at);
      if (volume < 0 || volume > 64) Fail(where + ": volume out of range");
    }
    const int len = std::stoi(tail);
    if (len <= 0 || row + len > song.rows) Fail(where + ": line runs past the pattern");
    if (head == "-") {         // hold: the note goes on
    } else if (head == "r") {  // rest: a short fade, then silence
      vibrato_until(row);
      held_from = -1;
      SetEffect(pat[row][ch], 0xA, 0x08, where);
      if (len > 1) SetEffect(pat[row + 1][ch], 0xC, 0, where);
    } else {
      vibrato_until(row);
      std::vector<int> notes;
      if (head.front() == '[') {
        if (head.back() != ']') Fail(where + ": bad chord '" + head + "'");
        std::istringstream ci(head.substr(1, head.size() - 2));
        for (std::string p; std::getline(ci, p, ',');) notes.push_back(ParsePitch(p, where) + song.transpose);
      } else {
        notes.push_back(ParsePitch(head, where) + song.transpose);
      }
      const int scaled = ScaledVolume(volume, ins.sample, song.level[ch]);
      int k = 0;
      // A chord is broken into notes every arp_step rows in the song's arp order.
      const int step = notes.size() > 1 ? song.arp_step : len;
      for (int r = row; r < row + len; r += step, ++k) {
        const size_t idx = static_cast<size_t>(song.arp[k % song.arp.size()]);
        if (idx >= notes.size()) Fail(where + ": chord has fewer notes than the arp order needs");
        Cell& c = pat[r][ch];
        c.sample = ins.sample;
        c.note = ModuleNote(ins, notes[idx], where);
        if (scaled >= 0) SetEffect(c, 0xC, scaled, where);
      }
      held_from = notes.size() > 1 ? -1 : row;
    }
    row += len;
  }
  vibrato_until(row);
  if (row != song.rows) Fail(where + ": line has " + std::to_string(row) + " rows, not " + std::to_string(song.rows));
}

void ParseDrums(const Song& song, Pattern& pat, int ch, const std::string& text, const std::string& where) {
  int row = 0;
  for (char c : text) {
    if (c == ' ' || c == '|') continue;
    if (row >= song.rows) Fail(where + ": drum line longer than the pattern");
    if (c != '.') {
      const auto it = kDrums.find(c);
      if (it == kDrums.end()) Fail(where + ": unknown drum '" + std::string(1, c) + "'");
      Cell& cell = pat[row][ch];
      cell.sample = it->second.sample;
      cell.note = it->second.note;
      const int written = it->second.volume != kSampleVolumes[cell.sample - 1] ? it->second.volume : -1;
      const int scaled = ScaledVolume(written, cell.sample, song.level[ch]);
      if (scaled >= 0) SetEffect(cell, 0xC, scaled, where);
    }
    ++row;
  }
  if (row != song.rows) Fail(where + ": drum line has " + std::to_string(row) + " rows");
}

Song ParseSong(const std::string& path) {
  std::ifstream f(path);
  if (!f) Fail("cannot read " + path);
  Song song;
  std::string line;
  int lineno = 0;
  Pattern* pat = nullptr;
  std::string pat_name;
  std::map<std::string, int> by_name;
  while (std::getline(f, line)) {
    ++lineno;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    const std::string where = path + ":" + std::to_string(lineno);
    if (word == "title") {
      std::getline(in >> std::ws, song.title);
    } else if (word == "speed") {
      in >> song.speed;
    } else if (word == "tempo") {
      in >> song.tempo;
    } else if (word == "bar") {
      in >> song.bar_rows;
    } else if (word == "arp") {
      song.arp.clear();
      for (int v; in >> v;) song.arp.push_back(v);
    } else if (word == "pan") {
      for (int v; in >> v;) song.pan.push_back(v);
      if (song.pan.size() != kChannels) Fail(where + ": pan needs one value per channel");
    } else if (word == "arpstep") {
      in >> song.arp_step;
    } else if (word == "pattern") {
      in >> pat_name;
      if (by_name.count(pat_name)) Fail(where + ": pattern " + pat_name + " defined twice");
      by_name[pat_name] = static_cast<int>(song.patterns.size());
      song.pattern_names.push_back(pat_name);
      song.patterns.emplace_back();
      pat = &song.patterns.back();
      song.rows = kRowsPerPattern;
      song.transpose = 0;
      song.level = {100, 100, 100, 100};
    } else if (word == "end") {
      if (pat && song.rows < kRowsPerPattern) {  // a short pattern ends in a pattern break
        bool placed = false;
        for (auto& c : (*pat)[song.rows - 1])
          if (!c.has_effect) {
            SetEffect(c, 0xD, 0, where);
            placed = true;
            break;
          }
        if (!placed) Fail(where + ": no free effect slot for the pattern break");
      }
      if (pat) song.pattern_rows.push_back(song.rows);
      pat = nullptr;
    } else if (pat && word == "rows") {
      if (!(in >> song.rows) || song.rows <= 0 || song.rows > kRowsPerPattern || song.rows % song.bar_rows)
        Fail(where + ": rows must be whole bars, at most 64");
    } else if (pat && word == "transpose") {
      if (!(in >> song.transpose)) Fail(where + ": transpose needs a number of semitones");
    } else if (pat && word == "level") {
      for (int& v : song.level)
        if (!(in >> v) || v < 0 || v > 200) Fail(where + ": level needs four percentages 0..200");
    } else if (word == "loop") {
      if (!(in >> song.loop) || song.loop < 0) Fail(where + ": loop needs an order position");
    } else if (word == "order") {
      for (std::string n; in >> n;) {
        if (!by_name.count(n)) Fail(where + ": unknown pattern " + n);
        song.order.push_back(by_name[n]);
      }
    } else if (pat && word.size() == 1 && word[0] >= '1' && word[0] <= '4') {
      const int ch = word[0] - '1';
      std::string name;
      in >> name;
      if (name.empty() || name.back() != ':') Fail(where + ": expected 'CHANNEL INSTRUMENT:'");
      name.pop_back();
      if (name == "drums") {
        std::string rest;
        std::getline(in, rest);
        ParseDrums(song, *pat, ch, rest, where);
      } else {
        const auto it = kInstruments.find(name);
        if (it == kInstruments.end()) Fail(where + ": unknown instrument " + name);
        ParseLine(song, *pat, ch, it->second, in, where);
      }
    } else {
      Fail(where + ": cannot read '" + word + "'");
    }
  }
  if (song.order.empty()) Fail("no order line");
  if (pat || song.pattern_rows.size() != song.patterns.size()) Fail("a pattern without its end");
  if (song.order.size() > 128) Fail("order longer than 128");
  // The jump back sits on the last row of the last pattern, which must therefore be played
  // only there.
  if (song.loop >= 0) {
    if (song.loop >= static_cast<int>(song.order.size())) Fail("loop position past the order");
    const int last = song.order.back();
    if (std::count(song.order.begin(), song.order.end(), last) != 1)
      Fail("the last pattern of a looping song must be played only at the end");
    bool placed = false;
    for (auto& c : song.patterns[last][song.pattern_rows[last] - 1])
      if (!c.has_effect) {
        SetEffect(c, 0xB, song.loop, "loop");
        placed = true;
        break;
      }
    if (!placed) Fail("no free effect slot for the jump back on the last row");
  }
  // Speed, tempo and the channels' panning are set on the first rows of the first pattern
  // played. Tempo (and speed, when not the default 6) take free slots on row 0, preferably in a
  // channel that starts no note there; each pan must come before its channel's first note.
  Pattern& first = song.patterns[song.order[0]];
  std::vector<std::pair<int, int>> row0;
  if (song.speed != 6) row0.push_back({0xF, song.speed});
  row0.push_back({0xF, song.tempo});
  for (int pass = 0; pass < 2; ++pass)
    for (int ch = 0; ch < kChannels && !row0.empty(); ++ch) {
      Cell& c = first[0][ch];
      if (c.has_effect || (pass == 0 && c.note >= 0)) continue;
      SetEffect(c, row0.back().first, row0.back().second, "tempo");
      row0.pop_back();
    }
  if (!row0.empty()) Fail("no free effect slot for the tempo on the first row");
  for (int ch = 0; ch < kChannels && !song.pan.empty(); ++ch) {
    int r = 0;
    while (r < kRowsPerPattern && first[r][ch].has_effect && first[r][ch].note < 0) ++r;
    if (r == kRowsPerPattern || first[r][ch].has_effect)
      Fail("no free effect slot for channel " + std::to_string(ch + 1) + "'s pan before its first note");
    SetEffect(first[r][ch], 0x8, song.pan[ch], "pan");
  }
  return song;
}

// ---------------------------------------------------------------------------------------------
// The module file

void PutName(std::string& b, const std::string& s, size_t n) {
  for (size_t i = 0; i < n; ++i) b += i < s.size() ? s[i] : '\0';
}
void PutWord(std::string& b, size_t v) {
  if (v > 0xffff) Fail("value too large for a 16-bit field");
  b += static_cast<char>(v >> 8);
  b += static_cast<char>(v & 255);
}

std::string BuildModule(const Song& song, const std::vector<Sample>& samples) {
  std::string b;
  PutName(b, song.title, 20);
  for (int i = 0; i < 31; ++i) {
    if (i < static_cast<int>(samples.size())) {
      const Sample& s = samples[i];
      PutName(b, s.name, 22);
      PutWord(b, s.data.size() / 2);
      b += '\0';  // finetune
      b += static_cast<char>(s.volume);
      PutWord(b, s.loop_len ? s.loop_start / 2 : 0);
      PutWord(b, s.loop_len ? s.loop_len / 2 : 1);
    } else {
      PutName(b, "", 22);
      PutWord(b, 0);
      b += '\0';
      b += '\0';
      PutWord(b, 0);
      PutWord(b, 1);
    }
  }
  b += static_cast<char>(song.order.size());
  b += static_cast<char>(0x7F);
  int max_pat = 0;
  for (int i = 0; i < 128; ++i) {
    const int p = i < static_cast<int>(song.order.size()) ? song.order[i] : 0;
    max_pat = std::max(max_pat, p);
    b += static_cast<char>(p);
  }
  b += "M.K.";
  for (int p = 0; p <= max_pat; ++p)
    for (const auto& row : song.patterns[p])
      for (const Cell& c : row) {
        const int period = c.note >= 0 ? kPeriods[c.note] : 0;
        b += static_cast<char>((c.sample & 0xF0) | (period >> 8));
        b += static_cast<char>(period & 0xFF);
        b += static_cast<char>(((c.sample & 0x0F) << 4) | (c.effect & 0x0F));
        b += static_cast<char>(c.param);
      }
  for (const Sample& s : samples)
    for (int8_t v : s.data) b += static_cast<char>(v);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: composer SONG.txt OUTPUT.snd\n";
    return 2;
  }
  const Song song = ParseSong(argv[1]);
  std::vector<Sample> samples = {Lead(),
                                 Flute(),
                                 Bass(),
                                 Keys(),
                                 Kick(),
                                 Snare(),
                                 Hat("hat", 0.09, 0.024, 0x4a700001u),
                                 Hat("open hat", 0.30, 0.085, 0x4a700002u),
                                 Tom()};
  for (size_t i = 0; i < samples.size(); ++i) samples[i].volume = kSampleVolumes.at(i);
  const std::string mod = BuildModule(song, samples);
  tools::WriteFileBytes(argv[2], mod);
  const double row_s = 2.5 / song.tempo * song.speed;
  int rows = 0;
  for (int p : song.order) rows += song.pattern_rows[p];
  std::cout << "patterns " << song.patterns.size() << ", order " << song.order.size() << ", about " << rows * row_s
            << " s, " << mod.size() << " bytes\n";
  return 0;
}
