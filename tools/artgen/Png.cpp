/*
 * Moves pictures between canvases and the outside world. savePng opens the target, hands the
 * canvas's pixels to writeRgba for libpng to encode, and folds the outcome into one bool;
 * takeSurface goes the other way, from an SDL surface to a canvas. Both release their C resources
 * by hand, so a new early return must free what is held.
 */
#include "tools/artgen/Png.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace artgen {

namespace {

// Writes rows of straight RGBA; false on any error. Plain data only between setjmp and its
// longjmp: libpng reports errors by jumping back.
bool writeRgba(std::FILE* file, const uint8_t* pixels, int w, int h, int filters) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Reached when either struct could not be made; libpng accepts a null png here.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, pixels + size_t(y) * w * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool savePng(const Canvas& img, const std::string& path, PngRows rows) {
    static_assert(sizeof(Col) == 4, "a canvas is rows of straight RGBA bytes");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    const int filters = rows == PngRows::Unfiltered ? PNG_FILTER_NONE : PNG_ALL_FILTERS;
    bool ok = !img.empty() && writeRgba(file, reinterpret_cast<const uint8_t*>(img.pixels().data()),
                                        img.width(), img.height(), filters);
    // fclose stands first so that it runs even after a failed write. Its result counts because
    // buffered bytes may reach the disk only now.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return ok;
}

Canvas takeSurface(SDL_Surface* raw) {
    if (!raw) return {};
    // RGBA32 means R, G, B, A in byte order on any machine, so p[0] below is red.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return {};
    Canvas out(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows may be padded, so they step by pitch, not by w * 4.
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
            out.set(x, y, Col{p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace artgen
