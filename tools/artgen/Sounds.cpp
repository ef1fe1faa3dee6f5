// Sound effects and the looping tune, made by a tiny synthesiser: mono 16-bit 22050 Hz WAV files,
// each normalised to the same peak so no effect is louder than another.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Generators.h"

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

    bool write(const std::string& path) const {
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        float gain = peak > 0 ? 0.89f / peak : 1;  // -1 dBFS
        std::vector<int16_t> pcm(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            pcm[i] = int16_t(std::lround(std::clamp(s[i] * gain, -1.0f, 1.0f) * 32767));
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

// The background tune: 8 bars of I-vi-IV-V at 112 beats a minute, bass, soft chords and a melody.
Track tune() {
    const double beat = 60.0 / 112;
    Track t(beat * 32, true);
    const int roots[4] = {48, 45, 41, 43};  // C A F G
    const int thirds[4] = {4, 3, 4, 4};
    const int melody[32] = {76, 79, 76, 72, 74, 76, 72, 69, 72, 76, 77, 76, 74, 72, 71, 74,
                            76, 79, 81, 79, 77, 76, 74, 72, 72, 74, 76, 72, 71, 67, 71, 74};
    for (int bar = 0; bar < 8; ++bar) {
        int r = roots[bar % 4];
        double b0 = bar * 4 * beat;
        for (int q = 0; q < 4; ++q) {
            t.note(b0 + q * beat, beat * 0.9, r - 12 + (q % 2 ? 7 : 0), Wave::Triangle, 0.5, 3);
            // off-beat chord plucks
            for (int k : {0, thirds[bar % 4], 7})
                t.note(b0 + (q + 0.5) * beat, beat * 0.4, r + 12 + k, Wave::Pluck, 0.12, 7);
        }
        for (int q = 0; q < 4; ++q) {
            int m = melody[(bar * 4 + q) % 32];
            t.note(b0 + q * beat, beat * 0.85, m, Wave::Sine, 0.32, 2.5);
            t.note(b0 + q * beat, beat * 0.85, m + 12, Wave::Sine, 0.05, 4);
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
    put("backgroundmusic.wav", tune());
    return ok;
}

}  // namespace artgen
