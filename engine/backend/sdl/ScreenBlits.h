#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// The headless screen's blits, noted in draw order while the frame's nodes are visited and done
// back to back when the screen is next needed: the walk no longer interleaves with the pixel work,
// so the sheets and the screen stay in the cache while they are blitted. Copies are row copies and
// blends our own loops with SDL's bytes (SDL blits where its blend would give other bytes).
// A copy or a fill sets every byte of its rectangle whatever lay there, so the parts of earlier
// blits that one covers are not drawn at all: a frame that starts with a clear and a full-screen
// sky copies the sky only where the rooms do not cover it, and does not clear.
// Whoever draws onto the screen by another way first calls flush().
class ScreenBlits {
  public:
    explicit ScreenBlits(SDL_Surface* screen) : screen_(screen) {}
    ~ScreenBlits();
    ScreenBlits(const ScreenBlits&) = delete;
    ScreenBlits& operator=(const ScreenBlits&) = delete;

    // `part` of `from` with its top-left at (x, y), cut by the screen's edges, copied or blended by
    // its straight alpha. `hold`, when given, is kept alive until the blit is done (the texture
    // whose pixels `from` views).
    void copy(SDL_Surface* from, const SDL_Rect& part, int x, int y, Texture* hold);
    void blend(SDL_Surface* from, const SDL_Rect& part, int x, int y, Texture* hold);
    // All of `from` blended by its straight alpha times `alpha`, as SDL does it.
    void blendFaded(SDL_Surface* from, int x, int y, uint8_t alpha);
    // All of a picture stored with its colour times its alpha (blitRotated's `store`), blended.
    void blendPremultiplied(const SDL_Surface* from, int x, int y);
    // The whole screen set to `pixel` (the screen's format).
    void fill(uint32_t pixel);

    // Does every blit noted so far, in order.
    void flush();
    // Forgets the blits noted (their screen is going away).
    void discard();
    bool empty() const { return steps_.empty(); }

    // Screen pixels written so far, and those left out because a later copy or fill covered them.
    long long pixelsDrawn() const { return drawn_; }
    long long pixelsHidden() const { return hidden_; }

  private:
    enum class Kind : uint8_t { Copy, Blend, BlendPremultiplied, Fill, Sdl };
    struct Step {
        Kind kind;
        uint8_t alpha;
        uint32_t pixel;      // a fill's
        int x, y, w, h;      // on the screen, cut by its edges
        const uint8_t* src;  // the pixel drawn at (x, y)
        int srcPitch;
        SDL_Surface* surface;  // SDL's blits: the source, whole
        SDL_Rect part;
        Texture* hold;
    };
    struct Box {
        int x0, y0, x1, y1;
    };
    // Notes one of our own blits of `part` of `from` at (x, y), cut by the edges of both as
    // SDL_BlitSurface cuts them.
    void add(Kind kind, const SDL_Surface* from, SDL_Rect part, int x, int y, Texture* hold);
    void addSdl(SDL_Surface* from, const SDL_Rect& part, int x, int y, uint8_t alpha, Texture* hold);
    // Step `s` drawn only where no later copy or fill (`over`, each within the step) covers it.
    void runUncovered(const Step& s, const std::vector<Box>& over);
    // The part of step `s` in `box` (screen pixels).
    void run(const Step& s, const Box& box);
    void releaseHolds();

    SDL_Surface* screen_;
    std::vector<Step> steps_;
    std::vector<Box> over_, spans_;  // scratch for flush
    std::vector<int> bands_, covers_;
    long long drawn_ = 0, hidden_ = 0;
};

}  // namespace engine
