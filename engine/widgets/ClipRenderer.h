#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Passes drawing on to another target, keeping only what falls inside a rectangle of world
// points. Axis-aligned quads (any flip or quarter turn) are cut exactly; a freely rotated quad
// is dropped when it lies wholly outside and drawn whole otherwise. Drawing into a render
// texture (between pushTarget and popTarget) is not clipped.
class ClipRenderer : public Renderer {
  public:
    // Nested clippers intersect their rectangles.
    ClipRenderer(Renderer& inner, const Rect& clip);

    const Rect& getClip() const { return clip_; }

    void drawTexture(Texture* tex, const Rect& src, const Quad& where, Color4B tint, BlendMode blend,
                     bool opaque = false) override;
    void fillQuad(const Quad& where, Color4B color, BlendMode blend) override;
    void clear(Color4B color) override { inner_.clear(color); }
    float getContentScale() const override { return inner_.getContentScale(); }
    Size getTargetSize() const override { return inner_.getTargetSize(); }
    bool pushTarget(Texture* target) override;
    void popTarget() override;
    RefPtr<Texture> createTexture(SDL_Surface* surface, float density) override {
        return inner_.createTexture(surface, density);
    }
    RefPtr<Texture> createTargetTexture(int pixelsWide, int pixelsHigh) override {
        return inner_.createTargetTexture(pixelsWide, pixelsHigh);
    }
    SDL_Surface* readScreen() override { return inner_.readScreen(); }

    // Cuts `where` (showing the unit square u, v in [0, 1], u along bl→br, v along bl→tl) to the
    // clip. Returns false when nothing is left; otherwise the cut quad and the part [u0, u1] ×
    // [v0, v1] it shows. `exact` is false for a rotated quad that was kept whole.
    struct Cut {
        Quad quad;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        bool exact = true;
    };
    static bool cutQuad(const Quad& where, const Rect& clip, Cut& out);

  private:
    Renderer& inner_;
    Rect clip_;
    int targetDepth_ = 0;
};

}  // namespace engine
