#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Texture;

namespace engine {

// A picture on the drawing target. `density` is pixels per point the picture was made for: art is
// made at 2, text and render textures at the content scale. Its size in points is pixels / density.
class Texture : public Ref {
  public:
    // Takes ownership of `tex` (may be null for a texture that failed to upload).
    Texture(SDL_Texture* tex, int pixelsWide, int pixelsHigh, float density, const void* owner = nullptr);
    ~Texture() override;

    SDL_Texture* getHandle() const { return tex_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    float getDensity() const { return density_; }
    Size getContentSize() const { return {pixelsWide_ / density_, pixelsHigh_ / density_}; }
    // Render textures hold their picture bottom-up (row 0 is the bottom line).
    bool isBottomUp() const { return bottomUp_; }
    void setBottomUp(bool b) { bottomUp_ = b; }
    // Every pixel is fully opaque (known for pictures loaded from files).
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Called by a drawing target that goes away: its textures stay valid objects but draw nothing.
    static void detachAllOwnedBy(const void* owner);
    // Different for every texture made in this process, so caches can tell textures apart even
    // when a new one reuses a freed one's address.
    unsigned long long getSerial() const { return serial_; }

  private:
    SDL_Texture* tex_;
    int pixelsWide_, pixelsHigh_;
    float density_;
    bool bottomUp_ = false;
    bool opaque_ = false;
    unsigned long long serial_;
    const void* owner_;
};

}  // namespace engine
