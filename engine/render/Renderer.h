#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

#include <string>

struct SDL_Surface;

namespace engine {

enum class BlendMode {
    Normal,    // source over, by the source's alpha
    Additive,  // source × alpha added to what is there
};

// Four corners of a quad in world points (origin bottom-left, y up).
struct Quad {
    Vec2 bl, br, tl, tr;
};

// The drawing target nodes draw into. Coordinates are world points; the target maps them to
// pixels by its content scale. Textures are created here because they belong to one target.
class Renderer {
  public:
    virtual ~Renderer();

    // Draws the part `src` (in texture pixels, top-left origin) of `tex` onto `where`. `where.tl` is
    // where the top-left pixel of `src` lands, so flips are swapped corners. `opaque` promises that
    // every pixel of `src` is fully opaque, so a plain draw may copy instead of blending.
    virtual void drawTexture(Texture* tex, const Rect& src, const Quad& where, Color4B tint, BlendMode blend,
                             bool opaque = false) = 0;
    virtual void fillQuad(const Quad& where, Color4B color, BlendMode blend) = 0;
    virtual void clear(Color4B color) = 0;

    virtual float getContentScale() const = 0;
    // Size of the current target (the screen or a render texture) in points.
    virtual Size getTargetSize() const = 0;

    // Redirects drawing into `target` (made by createTargetTexture) until popTarget. Pictures drawn
    // there are stored bottom-up.
    virtual bool pushTarget(Texture* target) = 0;
    virtual void popTarget() = 0;

    // Uploads a surface (RGBA or any SDL format) as a texture of the given density. Null on failure.
    virtual RefPtr<Texture> createTexture(SDL_Surface* surface, float density) = 0;
    // The same for a picture stored at half size: the texture holds it doubled (each pixel a 2 x 2
    // block). Targets that can double straight into the texture's memory override this.
    virtual RefPtr<Texture> createDoubledTexture(SDL_Surface* half, float density);
    virtual RefPtr<Texture> createTargetTexture(int pixelsWide, int pixelsHigh) = 0;

    // Copies the screen (not a render target) into a new RGBA surface the caller frees.
    virtual SDL_Surface* readScreen() = 0;
    bool saveScreenshot(const std::string& pngPath);

    // The target textures, labels and render textures are made for.
    static Renderer* current() { return current_; }
    static void setCurrent(Renderer* r) { current_ = r; }

  private:
    static Renderer* current_;
};

}  // namespace engine
