/*
 * Keeps one audio device and two caches of loaded tunes and sounds, keyed by the requested name.
 * Playing or preloading looks in the cache first, then resolves the name to a file and loads it.
 * open must succeed before anything loads; close halts playback, empties the caches and gives up
 * the device, after which open can be called again. Volumes are kept apart from the device, so
 * values set while it is closed take effect on opening.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/render/AssetWarnings.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioEngine& AudioEngine::instance() {
    // Never destroyed: nothing is freed during static destruction, after SDL has shut down.
    static AudioEngine* engine = new AudioEngine();
    return *engine;
}

bool AudioEngine::open() {
    if (open_) return true;
    // initedSubsystem_ records that this class started SDL audio, so close and the failure path
    // below shut it down only in that case.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        initedSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(16);
    open_ = true;
    // Applies the stored levels; open_ must already be true here, or the setters would skip the
    // mixer.
    setBackgroundMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
    return true;
}

void AudioEngine::close() {
    if (!open_) return;
    // Playback halts before the tunes and sounds are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [n, m] : music_) Mix_FreeMusic(m);
    for (auto& [n, c] : effects_) Mix_FreeChunk(c);
    music_.clear();
    effects_.clear();
    currentMusic_.clear();
    paused_ = false;
    Mix_CloseAudio();
    Mix_Quit();
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initedSubsystem_ = false;
    open_ = false;
}

std::string AudioEngine::resolve(const std::string& name) {
    auto& fu = FileUtils::instance();
    std::string p = fu.fullPathForFilename(name);
    if (!p.empty()) return p;
    // When the exact name is not found, its stem is tried with each extension in order and the
    // first hit wins: "a.mp3" leads to "a.ogg", then "a.wav".
    auto dot = name.find_last_of('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        p = fu.fullPathForFilename(stem + ext);
        if (!p.empty()) return p;
    }
    return {};
}

Mix_Music* AudioEngine::loadMusic(const std::string& name) {
    if (auto it = music_.find(name); it != music_.end()) return it->second;
    std::string path = resolve(name);
    Mix_Music* m = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    // A failure is not cached, so the next request looks for the file again.
    if (!m) {
        AssetWarnings::warnOnce(name, path.empty() ? "music not found" : "cannot load music");
        return nullptr;
    }
    music_[name] = m;
    return m;
}

Mix_Chunk* AudioEngine::loadEffect(const std::string& name) {
    if (auto it = effects_.find(name); it != effects_.end()) return it->second;
    std::string path = resolve(name);
    Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c) {
        AssetWarnings::warnOnce(name, path.empty() ? "sound not found" : "cannot load sound");
        return nullptr;
    }
    effects_[name] = c;
    return c;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    if (open_) loadMusic(name);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    if (!open_) return;
    Mix_Music* m = loadMusic(name);
    if (!m) return;
    if (Mix_PlayMusic(m, loop ? -1 : 1) == 0) {
        currentMusic_ = name;
        paused_ = false;
    }
}

void AudioEngine::stopBackgroundMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    currentMusic_.clear();
    paused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    if (!open_ || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    paused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    if (!open_ || !paused_) return;
    Mix_ResumeMusic();
    paused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic also counts a paused tune as playing, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool AudioEngine::isBackgroundMusicPaused() const {
    return open_ && paused_;
}

double AudioEngine::getBackgroundMusicPosition() const {
    if (!open_ || !Mix_PlayingMusic()) return 0;
    auto it = music_.find(currentMusic_);
    if (it == music_.end() || !it->second) return 0;
    const double at = Mix_GetMusicPosition(it->second);
    return at > 0 ? at : 0;
}

void AudioEngine::preloadEffect(const std::string& name) {
    if (open_) loadEffect(name);
}

int AudioEngine::playEffect(const std::string& name, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* c = loadEffect(name);
    if (!c) return -1;
    // The count here means extra repeats, so 0 plays the sound once, while the music call takes 1
    // for a single play. The mixer picks a free channel and returns -1 when there is none.
    return Mix_PlayChannel(-1, c, loop ? -1 : 0);
}

void AudioEngine::stopEffect(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void AudioEngine::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void AudioEngine::unloadEffect(const std::string& name) {
    // Sounds are cached only while the device is open and close clears them, so the mixer calls
    // below are not reached when it is closed.
    auto it = effects_.find(name);
    if (it == effects_.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    // NaN would pass through clamp unchanged, so non-finite values become 0 first. A volume of 0.5
    // then gives 64 out of 128.
    musicVolume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic((int)std::lround(musicVolume_ * MIX_MAX_VOLUME));
}

void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, (int)std::lround(effectsVolume_ * MIX_MAX_VOLUME));
}

}  // namespace engine
