/*
 * Turns UTF-8 text into a picture: fontFor() picks one face for the whole text, wrap() breaks it
 * into lines and render() copies each drawn line into the result. Requests are measured in points,
 * and everything after the conversion at the top of each method is in pixels. fits() and inkFits()
 * repeat the sizing, wrapping and line step of render(), so these must change together or the
 * answers no longer match the picture.
 */
#include "engine/text/TextRasterizer.h"

#include "engine/text/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Byte length of the UTF-8 sequence starting at s[i] (1 for stray bytes).
size_t charLen(const std::string& s, size_t i) {
    unsigned char c = (unsigned char)s[i];
    // The top bits of the first byte give the length: 110 means two bytes, 1110 three, 11110 four.
    // The clamp below keeps a sequence cut off at the end of the text from reaching past it.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - i);
}

// n must come from charLen() for the same position. The mask keeps the first byte's payload bits
// and each further byte adds six: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
uint32_t decode(const std::string& s, size_t i, size_t n) {
    unsigned char c = (unsigned char)s[i];
    if (n == 1) return c;
    uint32_t cp = c & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3f);
    return cp;
}

int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    // A failed measurement counts as width 0, so such text is treated as fitting.
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Fills lines greedily, word by word, and adds at least one line even for an empty paragraph, so
// blank lines keep their height. maxWidth must be positive; wrap() sees to that.
void wrapParagraph(TTF_Font* font, const std::string& para, int maxWidth, std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        // next word with the spaces before it
        size_t j = i;
        while (j < para.size() && para[j] == ' ') ++j;
        size_t k = j;
        while (k < para.size() && para[k] != ' ') k += charLen(para, k);
        std::string candidate = line + para.substr(i, k - i);
        // The first word of a line is taken whatever its width; the loop below cuts it if needed.
        if (line.empty() || widthOf(font, candidate) <= maxWidth) {
            line = candidate;
        } else {
            out.push_back(line);
            // Starting at j instead of i drops the spaces at which the line was broken.
            line = para.substr(j, k - j);
        }
        // a word wider than the line is cut between characters
        while (widthOf(font, line) > maxWidth) {
            // The cut falls after the longest run of whole characters that fits. The first
            // character is accepted even when it is too wide, so each cut removes something.
            size_t cut = 0, p = 0;
            while (p < line.size()) {
                size_t n = charLen(line, p);
                if (p > 0 && widthOf(font, line.substr(0, p + n)) > maxWidth) break;
                p += n;
                cut = p;
            }
            // A lone character wider than the line puts the cut at the line's end. It stays whole,
            // since splitting there would only leave an empty rest.
            if (cut == 0 || cut >= line.size()) break;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
        i = k;
    }
    out.push_back(line);
}

}  // namespace

// Empty text gives one empty line, and "a\n" gives "a" and an empty one. The carriage return of a
// CRLF pair is dropped.
std::vector<std::string> TextRasterizer::wrap(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth > 0)
            wrapParagraph(font, para, maxWidth, lines);
        else
            lines.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

TTF_Font* TextRasterizer::fontFor(const Request& req) {
    int px = std::max(1, (int)std::lround(req.fontSize * req.pixelsPerPoint));
    TTF_Font* f = FontCache::instance().font(req.fontName, px);
    if (!f) return nullptr;
    for (size_t i = 0; i < req.text.size();) {
        size_t n = charLen(req.text, i);
        uint32_t cp = decode(req.text, i, n);
        i += n;
        // Only characters beyond ASCII are checked. The first one missing moves the whole text to
        // the fallback face; without a fallback the search ends, as further misses would change
        // nothing.
        if (cp >= 0x80 && !TTF_GlyphIsProvided32(f, cp)) {
            if (TTF_Font* cjk = FontCache::instance().fallbackFont(px)) return cjk;
            break;
        }
    }
    return f;
}

bool TextRasterizer::fits(const Request& req) {
    if (req.box.width <= 0 || req.box.height <= 0 || req.text.empty()) return true;
    TTF_Font* font = fontFor(req);
    if (!font) return true;
    const int boxW = std::max(1, (int)std::lround(req.box.width * req.pixelsPerPoint));
    const int boxH = std::max(1, (int)std::lround(req.box.height * req.pixelsPerPoint));
    const int skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
    // Three lines with a step of 20 need 60 pixels, so they fit a box of 64 but not one of 50.
    return (int)wrap(font, req.text, boxW).size() * skip <= boxH;
}

bool TextRasterizer::inkFits(const Request& req) {
    if (req.box.width <= 0 || req.box.height <= 0 || req.text.empty()) return true;
    TTF_Font* font = fontFor(req);
    if (!font) return true;
    const int boxW = std::max(1, (int)std::lround(req.box.width * req.pixelsPerPoint));
    const int boxH = std::max(1, (int)std::lround(req.box.height * req.pixelsPerPoint));
    const int skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
    const std::vector<std::string> lines = wrap(font, req.text, boxW);
    const int textH = (int)lines.size() * skip;
    int y = 0;  // where the first line is drawn, as render() places it
    if (req.vAlign == TextVAlignment::Center) y = (boxH - textH) / 2;
    if (req.vAlign == TextVAlignment::Bottom) y = boxH - textH;
    // Glyph metrics count upwards from the baseline, which lies at y + ascent. With y 0, ascent
    // 20, maxy 15 and miny -4 the ink spans 5 to 24: too low for a box of 22, which allows 23.
    const int ascent = TTF_FontAscent(font);
    for (const std::string& line : lines) {
        for (size_t i = 0; i < line.size();) {
            const size_t n = charLen(line, i);
            const uint32_t cp = decode(line, i, n);
            i += n;
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (cp == ' ' || TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
                continue;
            // a pixel of slack each way: anti-aliasing at the very edge is not a cut
            if (y + ascent - maxy < -1 || y + ascent - miny > boxH + 1) return false;
        }
        if (widthOf(font, line) > boxW + 1) return false;
        y += skip;
    }
    return true;
}

// Empty text with a box still gives a transparent picture of the box's size. Without a box, boxW
// stays 0, which makes wrap() break at line feeds only.
SDL_Surface* TextRasterizer::render(const Request& req) {
    bool boxed = req.box.width > 0 && req.box.height > 0;
    if (req.text.empty() && !boxed) return nullptr;
    TTF_Font* font = req.text.empty() ? nullptr : fontFor(req);
    if (!font && !req.text.empty()) return nullptr;

    int boxW = boxed ? std::max(1, (int)std::lround(req.box.width * req.pixelsPerPoint)) : 0;
    int boxH = boxed ? std::max(1, (int)std::lround(req.box.height * req.pixelsPerPoint)) : 0;
    std::vector<std::string> lines;
    if (font) lines = wrap(font, req.text, boxW);
    // The larger of the two values keeps a row from starting inside the one above, whose pixels
    // the copy below would overwrite.
    int skip = font ? std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)) : 0;
    int textH = (int)lines.size() * skip;
    int textW = 0;
    for (auto& l : lines) textW = std::max(textW, widthOf(font, l));

    int w = boxed ? boxW : std::max(1, textW);
    int h = boxed ? boxH : std::max(1, textH);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));

    int y = 0;
    // Text taller than the box gets a negative y: 60 pixels centred in 40 start at -10, and SDL
    // clips the blit at both edges.
    if (boxed && req.vAlign == TextVAlignment::Center) y = (h - textH) / 2;
    if (boxed && req.vAlign == TextVAlignment::Bottom) y = h - textH;
    for (auto& line : lines) {
        if (!line.empty()) {
            SDL_Surface* ls = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (ls) {
                int x = 0;
                if (req.hAlign == TextHAlignment::Center) x = (w - ls->w) / 2;
                if (req.hAlign == TextHAlignment::Right) x = w - ls->w;
                // Copies the pixels with their alpha as they are instead of blending them with
                // what lies underneath.
                SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, ls->w, ls->h};
                SDL_BlitSurface(ls, nullptr, out, &dst);
                SDL_FreeSurface(ls);
            }
        }
        // Empty lines and lines that failed to draw advance as well, so the rows after them keep
        // their places.
        y += skip;
    }
    return out;
}

}  // namespace engine
