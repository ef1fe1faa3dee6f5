#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Pictures stored at half size and shown doubled: every stored pixel becomes a 2 x 2 block, so
// the doubled picture is the one the art was made as, pixel for pixel.
class PixelDoubling {
  public:
    // Writes `half` (any format of four bytes a pixel) doubled into `dst`: a picture of the same
    // format, twice as wide and high, `dstPitch` bytes a row. False when `half` is not such a picture.
    static bool doubleInto(const SDL_Surface* half, void* dst, int dstPitch);
    // A new ARGB8888 surface twice as wide and high as `half` (any format), or null.
    static SDL_Surface* doubled(const SDL_Surface* half);
    // The pixels of a half-size picture that the rectangle `full` of its doubled picture shows.
    static SDL_Rect halfOf(const SDL_Rect& full);
};

}  // namespace engine
