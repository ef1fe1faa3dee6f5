#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Whether a part of a decoded picture is fully opaque, so drawing it can copy rather than blend.
class SurfaceOpacity {
  public:
    // True when every pixel of `area` (the whole surface when null) has full alpha. Pictures without
    // an alpha channel or colour key are opaque; palettes with see-through entries count as not.
    static bool isOpaque(const SDL_Surface* surface, const SDL_Rect* area = nullptr);
};

}  // namespace engine
