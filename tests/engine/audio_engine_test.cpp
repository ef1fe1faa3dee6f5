// The audio engine with the dummy driver and without any device.
#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

using engine::AudioEngine;

namespace {

// A short 16-bit mono WAV of a sine tone.
void writeWav(const std::string& path, float seconds) {
    const int rate = 22050;
    int n = (int)(rate * seconds);
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i) samples[i] = (int16_t)(8000 * std::sin(i * 0.1));
    FILE* f = std::fopen(path.c_str(), "wb");
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // A RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus two bytes per sample. A 0.1 s tone has 2205 samples, so 36
    // + 4410 = 4446.
    u32(36 + n * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The fmt chunk: 16 bytes long, format 1 (PCM), one channel, sample rate, bytes per second,
    // bytes per frame, bits per sample. The rate * 2, 2 and 16 all follow from 16-bit mono and
    // must change together.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    std::fwrite("data", 1, 4, f);
    u32(n * 2);
    std::fwrite(samples.data(), 2, n, f);
    std::fclose(f);
}

struct AudioTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in the string itself, so it needs a writable buffer, and it
        // creates the directory under a unique name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-audio-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        engine::FileUtils::instance().setSearchPaths({dir.string()});
        writeWav((dir / "click.wav").string(), 0.1f);
        writeWav((dir / "backgroundmusic.wav").string(), 2.0f);
    }
    void TearDown() override {
        // The engine is one instance for the whole process, so it is closed after each test;
        // WithoutADeviceEverythingIsSilent relies on starting with no open device.
        AudioEngine::instance().close();
        engine::FileUtils::instance().setSearchPaths({});
        std::filesystem::remove_all(dir);
    }
};

}  // namespace

TEST_F(AudioTest, MusicAndEffectsWithTheDummyDevice) {
    auto& a = AudioEngine::instance();
    ASSERT_TRUE(a.open()) << SDL_GetError();
    a.preloadEffect("click.wav");
    EXPECT_TRUE(a.isEffectLoaded("click.wav"));
    EXPECT_GE(a.playEffect("click.wav"), 0);
    EXPECT_EQ(a.playEffect("missing.wav"), -1);

    // the game asks for an MP3; only a WAV of that stem exists
    a.playBackgroundMusic("backgroundmusic.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    // Paused and playing are separate questions: a paused track is not playing, and a stopped one
    // is neither.
    EXPECT_TRUE(a.isBackgroundMusicPaused());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_FALSE(a.isBackgroundMusicPaused());

    a.unloadEffect("click.wav");
    EXPECT_FALSE(a.isEffectLoaded("click.wav"));
}

TEST_F(AudioTest, VolumesAreClamped) {
    auto& a = AudioEngine::instance();
    a.open();
    // Values below 0 become 0 and values above 1 become 1. NAN fails every ordered comparison, so
    // it needs care in a clamp; the setter has to turn it into 0.
    struct Case {
        float in, out;
    } cases[] = {{0.2f, 0.2f}, {-1, 0}, {3, 1}, {NAN, 0}};
    for (auto c : cases) {
        a.setBackgroundMusicVolume(c.in);
        a.setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), c.out);
        EXPECT_FLOAT_EQ(a.getEffectsVolume(), c.out);
    }
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilent) {
    auto& a = AudioEngine::instance();
    // An ASSERT, because with a device open the checks below would say nothing about the silent
    // case.
    ASSERT_FALSE(a.isAvailable());
    a.preloadEffect("click.wav");
    EXPECT_EQ(a.playEffect("click.wav"), -1);
    a.playBackgroundMusic("backgroundmusic.mp3");
    a.pauseBackgroundMusic();
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.setEffectsVolume(0.3f);
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 0.3f) << "kept for when a device opens";
}

// The lookup is static and needs no device, so this makes its own directory instead of using the
// fixture. An existing name gives itself, another format of the same stem stands in for a missing
// one, and a stem with no file gives an empty string.
TEST(AudioResolve, SameStemInAnotherFormat) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tower-audio-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(tmpl.data());
    engine::FileUtils::instance().setSearchPaths({dir.string()});
    writeWav((dir / "a.ogg").string(), 0.01f);  // content does not matter for lookup
    writeWav((dir / "b.wav").string(), 0.01f);
    EXPECT_EQ(AudioEngine::resolve("a.mp3"), (dir / "a.ogg").string());
    EXPECT_EQ(AudioEngine::resolve("b.mp3"), (dir / "b.wav").string());
    EXPECT_EQ(AudioEngine::resolve("b.wav"), (dir / "b.wav").string());
    EXPECT_EQ(AudioEngine::resolve("c.wav"), "");
    engine::FileUtils::instance().setSearchPaths({});
    std::filesystem::remove_all(dir);
}
