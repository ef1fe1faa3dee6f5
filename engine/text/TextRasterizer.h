#pragma once

#include "engine/base/Types.h"

#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Lays out and draws text in white on transparent pixels (labels tint it). Without a box the
// picture is as large as the text; with a box the text wraps at spaces (or inside a word too long
// for a line), is aligned in it and is cut at its edges.
class TextRasterizer {
  public:
    struct Request {
        std::string text;
        std::string fontName;
        float fontSize = 12;       // points
        float pixelsPerPoint = 1;  // content scale
        Size box;                  // points; zero width means no box
        TextHAlignment hAlign = TextHAlignment::Left;
        TextVAlignment vAlign = TextVAlignment::Top;
    };

    // RGBA32 surface the caller frees, or null for empty text without a box or when no font opens.
    static SDL_Surface* render(const Request& req);
    // Lines after wrapping to `maxWidth` pixels (<= 0: only at line feeds).
    static std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int maxWidth);
    // True when the wrapped text of a boxed request is no taller than its box.
    static bool fits(const Request& req);
    // True when no drawn pixel of a boxed request's text falls outside its box: the glyphs' ink,
    // not the font's line spacing (a CJK face's lines are much taller than its characters).
    static bool inkFits(const Request& req);
    // Chooses the requested font, or the CJK fallback when it lacks a glyph of `text`.
    static TTF_Font* fontFor(const Request& req);
};

}  // namespace engine
