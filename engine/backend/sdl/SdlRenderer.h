#pragma once

#include "engine/backend/sdl/PreparedPictures.h"
#include "engine/backend/sdl/ScreenBlits.h"
#include "engine/backend/sdl/TextureViews.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_FPoint;
struct SDL_Texture;

namespace engine {

// Renderer over an SDL_Renderer: either a window's accelerated renderer or, headless, SDL's
// software renderer on an offscreen surface. The screen is `points` × content scale pixels; in a
// window of another size it is letterboxed.
class SdlRenderer : public Renderer {
  public:
    // Headless: needs no display and no video subsystem. Null when SDL cannot make the surface.
    static SdlRenderer* createHeadless(Size points, float contentScale);
    // Window: accelerated with vsync when possible, software otherwise. Null on failure.
    static SdlRenderer* createForWindow(SDL_Window* window, Size points, float contentScale);
    ~SdlRenderer() override;

    void drawTexture(Texture* tex, const Rect& src, const Quad& where, Color4B tint, BlendMode blend,
                     bool opaque = false) override;
    void fillQuad(const Quad& where, Color4B color, BlendMode blend) override;
    void clear(Color4B color) override;
    float getContentScale() const override { return scale_; }
    Size getTargetSize() const override;
    bool pushTarget(Texture* target) override;
    void popTarget() override;
    RefPtr<Texture> createTexture(SDL_Surface* surface, float density) override;
    RefPtr<Texture> createDoubledTexture(SDL_Surface* half, float density) override;
    RefPtr<Texture> createTargetTexture(int pixelsWide, int pixelsHigh) override;
    SDL_Surface* readScreen() override;
    // Colour of the screen pixel under a point (bottom-left origin, y up); for tests and tools.
    Color4B readPixel(Vec2 point);

    // The screen in points (a window of a new shape); the next frame fits it in. Headless
    // surfaces keep the size they were made with.
    void setScreenSize(Size points) {
        if (!surface_) points_ = points;
    }
    // Starts a frame: refits the screen into the window's current size and clears the bars.
    void beginFrame(Color4B clearColor);
    void present();
    // Draws everything still waiting: SDL's queue and the headless screen's own blits.
    void flush();
    // Where the screen sits in the window's pixels (identity when headless).
    const Letterbox& getLetterbox() const { return fit_; }
    bool isHeadless() const { return surface_ != nullptr; }
    bool hasVsync() const { return vsync_; }
    SDL_Renderer* getSdlRenderer() const { return ren_; }

    // What the frame since the last beginFrame cost in draw calls, by path (for benchmarks).
    struct DrawStats {
        int copies = 0;        // plain rectangle copies
        int opaqueCopies = 0;  // of which copied without blending
        int direct = 0;        // of which blitted straight onto the headless screen
        int prepared = 0;      // scaled, flipped, tinted or turned pictures drawn from one made to size
        int flipped = 0;       // mirrored rectangle copies (a slower path)
        int turned = 0;        // quarter-turned copies of rotated sheet cells
        int rotated = 0;       // any other angle, onto the headless screen by our own blit
        int geometry = 0;      // any other angle elsewhere: the slow triangle path
        int fills = 0;
        long long geometryPixels = 0;  // area of the geometry draws' bounding boxes
    };
    const DrawStats& getDrawStats() const { return stats_; }

  private:
    SdlRenderer(SDL_Renderer* ren, SDL_Surface* surface, Size points, float scale);
    // Points (y up) to the current target's pixels.
    struct Mapping {
        float unitsPerPoint, offsetX, offsetY, heightPoints;
        bool bottomUp;
        SDL_FPoint toPixels(Vec2 p) const;
    };
    Mapping mapping() const;
    void applyBlend(SDL_Texture* tex, BlendMode blend);
    // A rotated draw straight onto the headless screen; false when it has to go through SDL.
    bool drawRotatedOnSurface(Texture* tex, const Rect& src, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl,
                              SDL_FPoint br, Color4B tint);
    // A scaled, flipped or tinted upright draw onto the headless screen from a picture made to
    // size; false when it has to go through SDL.
    bool drawPrepared(Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, int flip, Color4B tint);
    // A plain upright draw at the picture's own size, blitted straight onto the headless screen from
    // a view of the texture's pixels; false when it has to go through SDL.
    bool drawDirect(Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, bool copy);
    // Before anything else draws onto the screen: the blits noted so far, in their place.
    void flushBlits() {
        if (!blits_.empty()) blits_.flush();
    }

  public:
    const PreparedPictures& getPreparedPictures() const { return prepared_; }

  private:
    SDL_Renderer* ren_;
    SDL_Surface* surface_;  // headless only
    Size points_;
    float scale_;
    Letterbox fit_;
    bool vsync_ = false;
    std::vector<RefPtr<Texture>> targets_;
    int customAdditive_ = -1;    // -1 unknown, 0 unsupported, 1 supported
    bool screenOpaque_ = false;  // the screen was last cleared to a colour of full alpha
    PreparedPictures prepared_;
    TextureViews views_;
    ScreenBlits blits_;  // headless only
    DrawStats stats_;
};

}  // namespace engine
