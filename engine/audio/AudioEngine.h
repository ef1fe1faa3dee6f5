#pragma once

#include <map>
#include <string>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

// Looping background music and sound effects over SDL2_mixer. Without an audio device every call
// is a silent no-op. Names are resource names; when "x.mp3" is missing, "x.ogg", "x.wav" are tried
// (and the other way round).
class AudioEngine {
  public:
    static AudioEngine& instance();

    // Opens the device; false (and silence from then on) when there is none. Called by the shell.
    bool open();
    void close();
    bool isAvailable() const { return open_; }

    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    // Seconds into the playing tune (0 when none plays or the format cannot tell).
    double getBackgroundMusicPosition() const;

    void preloadEffect(const std::string& name);
    // Channel of the effect, or -1 when nothing plays.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int channel);
    void stopAllEffects();
    void unloadEffect(const std::string& name);
    bool isEffectLoaded(const std::string& name) const { return effects_.count(name) > 0; }

    // 0..1, clamped.
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }

    // Full path of `name` or of a same-stem file in another format; empty when none exists.
    static std::string resolve(const std::string& name);

  private:
    Mix_Music* loadMusic(const std::string& name);
    Mix_Chunk* loadEffect(const std::string& name);

    bool open_ = false;
    bool initedSubsystem_ = false;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::string currentMusic_;
    bool paused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
