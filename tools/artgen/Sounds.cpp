// Sound effects and the looping tune, made by a tiny synthesiser at 22050 Hz mono: the effects are
// 16-bit WAV files, each normalised to the same peak so no effect is louder than another; the tune
// sits lower, under them, and is stored as Ogg Vorbis (a tenth of its WAV's size, which matters
// most to a phone's first visit of the web page).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Generators.h"
#include "tools/artgen/OggVorbis.h"

namespace artgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

enum class Wave { Sine, Triangle, Square, Pluck };

double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

struct Track {
    std::vector<float> s;
    bool loop = false;
    float peak = 0.89f;  // -1 dBFS: every effect reaches the same peak

    explicit Track(double seconds, bool looping = false) : s(size_t(seconds * kRate)), loop(looping) {}

    // One note with a short attack and an exponential decay; a looping track wraps its tail around.
    void note(double start, double len, double midi, Wave w, double amp, double decay = 6) {
        double hz = midiHz(midi);
        size_t n = size_t((len + 0.25) * kRate), at = size_t(start * kRate);
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kRate;
            double env = std::min(1.0, t / 0.006) * std::exp(-decay * t);
            if (t > len) env *= std::max(0.0, 1 - (t - len) / 0.25);
            double ph = std::fmod(hz * t, 1.0), v;
            switch (w) {
                case Wave::Sine:
                    v = std::sin(2 * kPi * ph);
                    break;
                case Wave::Triangle:
                    v = 4 * std::fabs(ph - 0.5) - 1;
                    break;
                case Wave::Square:
                    v = ph < 0.5 ? 0.6 : -0.6;
                    break;
                default:
                    v = std::sin(2 * kPi * ph) + 0.5 * std::sin(4 * kPi * ph) * std::exp(-12 * t);
                    break;
            }
            size_t k = at + i;
            if (k >= s.size()) {
                if (!loop) break;
                k %= s.size();
            }
            s[k] += float(v * env * amp);
        }
    }

    // The samples scaled to the track's peak.
    std::vector<int16_t> pcm() const {
        float top = 0;
        for (float v : s) top = std::max(top, std::fabs(v));
        float gain = top > 0 ? peak / top : 1;
        std::vector<int16_t> out(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            out[i] = int16_t(std::lround(std::clamp(s[i] * gain, -1.0f, 1.0f) * 32767));
        return out;
    }

    bool writeOgg(const std::string& path) const { return writeOggVorbis(path, pcm(), kRate, 0.5f, loop); }

    bool write(const std::string& path) const {
        const std::vector<int16_t> pcm = this->pcm();
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t data = uint32_t(pcm.size() * 2);
        f.write("RIFF", 4);
        u32(36 + data);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(data);
        f.write(reinterpret_cast<const char*>(pcm.data()), data);
        if (!f) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return bool(f);
    }
};

Track chime(std::initializer_list<double> notes, double step, Wave w, double tail = 0.35) {
    Track t(step * notes.size() + tail);
    int i = 0;
    for (double n : notes) t.note(step * i++, step + 0.1, n, w, 0.5, 7);
    return t;
}

// The background tune: 64 bars at 112 beats a minute (about 2 min 17 s) in eight sections of
// eight bars, in the style of a bass line, soft off-beat chord plucks and a sine melody. The
// sections vary the chords, the melody, the bass figure and the accompaniment; the last one ends
// on the dominant that leads into the first, and every tail wraps around the loop point, so the
// repeat joins in the middle of the music.
enum class Bass { RootFifth, Walking, Long };
enum class Comp { OffBeat, Arpeggio, Sparse };

struct Chord {
    int root;   // midi note of the chord's root in the bass octave
    int third;  // 4 major, 3 minor
};

struct Section {
    const Chord* chords;  // eight bars
    const int* melody;    // 32 quarter notes: a midi note, 0 a rest, -1 holds the one before
    Bass bass;
    Comp comp;
    bool octaveDouble;  // the melody also an octave up, a little louder than the usual shimmer
};

constexpr Chord C{48, 4}, Am{45, 3}, F{41, 4}, G{43, 4}, Em{40, 3};
constexpr Chord kVerse[8] = {C, Am, F, G, C, Am, F, G};
constexpr Chord kChorus[8] = {F, G, Em, Am, F, G, C, G};
constexpr Chord kBreak[8] = {Am, F, C, G, Am, F, G, G};

constexpr int kTheme[32] = {76, 79, 76, 72, 74, 76, 72, 69, 72, 76, 77, 76, 74, 72, 71, 74,
                            76, 79, 81, 79, 77, 76, 74, 72, 72, 74, 76, 72, 71, 67, 71, 74};
constexpr int kAnswer[32] = {72, 76, 79, 76, 76, 72, 69, 72, 77, 76, 74, 72, 71, 74, 79, -1,
                             79, 81, 79, 76, 72, 76, 81, -1, 81, 79, 77, 76, 74, 71, 67, 71};
constexpr int kLift[32] = {81, -1, 77, 72, 79, -1, 74, 71, 79, 76, 71, 76, 76, 72, 69, 72,
                           77, 81, 84, 81, 79, 74, 71, 74, 72, 76, 79, 84, 83, 79, 74, 71};
constexpr int kCalm[32] = {0,  0,  0,  0,  0,  0,  0,  0,  76, -1, -1, -1, 74, -1, -1, -1,
                           72, -1, -1, -1, 69, -1, 72, -1, 74, -1, -1, -1, 71, -1, 74, -1};

Track tune() {
    const double beat = 60.0 / 112;
    const Section sections[8] = {
        {kVerse, kTheme, Bass::RootFifth, Comp::OffBeat, false},
        {kVerse, kAnswer, Bass::RootFifth, Comp::OffBeat, true},
        {kChorus, kLift, Bass::Walking, Comp::Arpeggio, false},
        {kVerse, kTheme, Bass::Walking, Comp::OffBeat, false},
        {kBreak, kCalm, Bass::Long, Comp::Sparse, false},
        {kChorus, kLift, Bass::Walking, Comp::Arpeggio, true},
        {kVerse, kTheme, Bass::RootFifth, Comp::OffBeat, true},
        {kVerse, kAnswer, Bass::RootFifth, Comp::OffBeat, false},
    };
    constexpr int kBarsPerSection = 8;
    Track t(beat * 4 * kBarsPerSection * 8, true);
    // A dense mix at the effects' peak would sound louder than they do: -3 dBFS puts it about
    // 9 dB under the effects at the game's volumes (music 0.2, effects 0.3).
    t.peak = 0.7f;
    for (int sec = 0; sec < 8; ++sec) {
        const Section& S = sections[sec];
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const Chord ch = S.chords[bar];
            const Chord next =
                bar + 1 < kBarsPerSection ? S.chords[bar + 1] : sections[(sec + 1) % 8].chords[0];
            const double b0 = (sec * kBarsPerSection + bar) * 4 * beat;
            const int r = ch.root;
            // Bass.
            if (S.bass == Bass::RootFifth) {
                for (int q = 0; q < 4; ++q)
                    t.note(b0 + q * beat, beat * 0.9, r - 12 + (q % 2 ? 7 : 0), Wave::Triangle, 0.5, 3);
            } else if (S.bass == Bass::Walking) {
                // Root, third, fifth, then a step towards the next bar's root.
                const int approach = next.root > r ? next.root - 1 : next.root + 1;
                const int line[4] = {r, r + ch.third, r + 7, approach};
                for (int q = 0; q < 4; ++q)
                    t.note(b0 + q * beat, beat * 0.85, line[q] - 12, Wave::Triangle, 0.5, 3);
            } else {
                t.note(b0, beat * 1.9, r - 12, Wave::Triangle, 0.55, 1.2);
                t.note(b0 + 2 * beat, beat * 1.9, r - 5, Wave::Triangle, 0.45, 1.2);
            }
            // Accompaniment.
            const int tones[3] = {0, ch.third, 7};
            if (S.comp == Comp::OffBeat) {
                for (int q = 0; q < 4; ++q)
                    for (int k : tones)
                        t.note(b0 + (q + 0.5) * beat, beat * 0.4, r + 12 + k, Wave::Pluck, 0.12, 7);
            } else if (S.comp == Comp::Arpeggio) {
                const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
                for (int e = 0; e < 8; ++e) {
                    const int k = tones[order[e]] + (e >= 4 && order[e] == 0 ? 12 : 0);
                    t.note(b0 + e * beat / 2, beat * 0.45, r + 12 + k, Wave::Pluck, 0.15, 6);
                }
            } else {
                // A soft held chord on the first beat and one pluck on the third.
                for (int k : tones) t.note(b0, beat * 3.5, r + 12 + k, Wave::Sine, 0.06, 0.8);
                t.note(b0 + 2.5 * beat, beat * 0.4, r + 24, Wave::Pluck, 0.1, 7);
            }
            // Melody: a note lasts as long as the holds after it.
            for (int q = 0; q < 4; ++q) {
                const int m = S.melody[bar * 4 + q];
                if (m <= 0) continue;
                int len = 1;
                while (bar * 4 + q + len < 32 && S.melody[bar * 4 + q + len] == -1) ++len;
                const double dur = beat * (len - 0.15);
                const double decay = 2.5 / len;
                t.note(b0 + q * beat, dur, m, Wave::Sine, 0.32, decay);
                t.note(b0 + q * beat, dur, m + 12, Wave::Sine, S.octaveDouble ? 0.1 : 0.05, decay + 1.5);
            }
        }
    }
    return t;
}

}  // namespace

bool writeSounds(const std::string& dir) {
    bool ok = true;
    auto put = [&](const std::string& name, const Track& t) { ok = t.write(dir + "/" + name) && ok; };
    {
        Track t(0.09);
        t.note(0, 0.04, 84, Wave::Sine, 0.6, 40);
        t.note(0.01, 0.03, 96, Wave::Sine, 0.3, 50);
        put("menu_click.wav", t);
    }
    put("avatar_job.wav", chime({72, 76, 79, 84}, 0.08, Wave::Pluck));
    put("avatar_fire.wav", chime({76, 72, 67, 60}, 0.1, Wave::Triangle));
    {
        Track t(0.9);
        t.note(0, 0.3, 84, Wave::Sine, 0.5, 4);       // ding
        t.note(0.28, 0.5, 79, Wave::Sine, 0.5, 3.5);  // dong
        t.note(0, 0.3, 96, Wave::Sine, 0.08, 8);
        put("taxi_arrive.wav", t);
    }
    {
        Track t(0.45);
        t.note(0, 0.06, 88, Wave::Square, 0.25, 20);
        t.note(0.07, 0.3, 95, Wave::Square, 0.25, 9);
        t.note(0.07, 0.3, 100, Wave::Sine, 0.15, 9);
        put("shop_get_money.wav", t);
    }
    put("shop_menu_apartment.wav", chime({67, 72}, 0.09, Wave::Sine));
    put("shop_menu_apparel.wav", chime({76, 81}, 0.08, Wave::Pluck));
    put("shop_menu_entertainment.wav", chime({72, 79, 84}, 0.06, Wave::Square));
    put("shop_menu_service.wav", chime({74, 78}, 0.09, Wave::Triangle));
    put("shop_menu_restaurant.wav", chime({79, 76, 79}, 0.07, Wave::Pluck));
    put("shop_menu_retail.wav", chime({71, 74, 79}, 0.07, Wave::Sine));
    ok = tune().writeOgg(dir + "/backgroundmusic.ogg") && ok;
    // A tree drawn before the tune was compressed still holds its WAV, which the page would pack.
    std::remove((dir + "/backgroundmusic.wav").c_str());
    return ok;
}

}  // namespace artgen
