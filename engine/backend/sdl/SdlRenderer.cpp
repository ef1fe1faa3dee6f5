/*
 * Draws textured quads, colour fills and whole frames through an SDL renderer, either into a
 * window or, headless, into a surface of its own; surface_ is null for a window. Headless, many
 * draws bypass SDL and are noted in blits_ or written straight to the surface. SDL's queue and the
 * noted blits are therefore each emptied before a draw goes to the other, which keeps the draw
 * order. Render targets form a stack whose top decides the coordinates and shuts off the headless
 * shortcuts. A frame runs from beginFrame() through the draws to present().
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/RotatedBlit.h"

#include "engine/render/PixelDoubling.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

SDL_BlendMode additiveIntoTarget() {
    // Like GL's (source alpha, one) on colour and alpha, so an additive draw into a transparent
    // render texture leaves coverage behind.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* ren, SDL_Surface* surface, Size points, float scale)
    : ren_(ren), surface_(surface), points_(points), scale_(scale), blits_(surface) {
    fit_ = Letterbox::fit(points_, points_.width * scale_, points_.height * scale_);
}

// The size is rounded to whole pixels and is at least 1 by 1. The new object owns both the
// renderer and the surface; if the renderer cannot be made, the surface is freed and the result is
// null.
SdlRenderer* SdlRenderer::createHeadless(Size points, float contentScale) {
    if (contentScale <= 0) contentScale = 1;
    int w = std::max(1, (int)std::lround(points.width * contentScale));
    int h = std::max(1, (int)std::lround(points.height * contentScale));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return new SdlRenderer(r, s, points, contentScale);
}

SdlRenderer* SdlRenderer::createForWindow(SDL_Window* window, Size points, float contentScale) {
    if (contentScale <= 0) contentScale = 1;
    bool vsync = true;
    // Tried from best to plainest: accelerated with vsync, accelerated without, then software.
    // vsync_ follows what the renderer reports, not what was asked for, and stays true when the
    // report fails.
    SDL_Renderer* r = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    auto* sr = new SdlRenderer(r, nullptr, points, contentScale);
    sr->vsync_ = vsync;
    return sr;
}

SdlRenderer::~SdlRenderer() {
    // The order matters. Noted blits are dropped undone, as they point at the surface and at
    // pictures about to go. Textures still held elsewhere are detached before SDL_DestroyRenderer,
    // which destroys the SDL textures behind them. The surface goes last because the software
    // renderer draws into it.
    blits_.discard();
    targets_.clear();
    views_.clear();
    if (Renderer::current() == this) {
        TextureCache::instance().removeAll();
        SpriteFrameCache::instance().removeAll();
    }
    Texture::detachAllOwnedBy(this);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Points count upwards while the screen's rows count down, so y is turned over: with heightPoints
// 320, 2 units a point and offsetY 10, a y of 300 becomes 10 + 20 * 2 = 50. A target is stored
// bottom row first, so there y is only scaled.
SDL_FPoint SdlRenderer::Mapping::toPixels(Vec2 p) const {
    float x = offsetX + p.x * unitsPerPoint;
    float y = bottomUp ? p.y * unitsPerPoint : offsetY + (heightPoints - p.y) * unitsPerPoint;
    return SDL_FPoint{x, y};
}

SdlRenderer::Mapping SdlRenderer::mapping() const {
    if (!targets_.empty()) {
        Texture* t = targets_.back().get();
        return {scale_, 0, 0, t->getPixelsHigh() / scale_, true};
    }
    return {fit_.unitsPerPoint, fit_.offsetX, fit_.offsetY, points_.height, false};
}

Size SdlRenderer::getTargetSize() const {
    if (!targets_.empty()) {
        Texture* t = targets_.back().get();
        return {t->getPixelsWide() / scale_, t->getPixelsHigh() / scale_};
    }
    return points_;
}

// A null tex sets the mode for colour fills instead; those blend plainly where the custom mode
// would apply. The screen gets SDL's own additive mode, which leaves alpha alone; a target's alpha
// matters because the target is drawn as a picture later.
void SdlRenderer::applyBlend(SDL_Texture* tex, BlendMode blend) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (blend == BlendMode::Additive) {
        if (targets_.empty()) {
            mode = SDL_BLENDMODE_ADD;
        } else {
            // Software targets cannot do custom modes; plain blending keeps the coverage.
            if (customAdditive_ < 0) {
                customAdditive_ = tex ? (SDL_SetTextureBlendMode(tex, additiveIntoTarget()) == 0 ? 1 : 0) : 0;
            }
            mode = customAdditive_ == 1 ? additiveIntoTarget() : SDL_BLENDMODE_BLEND;
        }
    }
    if (tex)
        SDL_SetTextureBlendMode(tex, mode);
    else
        SDL_SetRenderDrawBlendMode(ren_, mode == additiveIntoTarget() ? SDL_BLENDMODE_BLEND : mode);
}

// Sorts the quad by its corners in pixels and tries the cheaper ways first. Upright quads go to
// drawPrepared() or drawDirect() where these apply, else to SDL's copy; quarter turns go to SDL's
// rotated copy; other shapes go to drawRotatedOnSurface() and last to two triangles. A helper that
// returns false has drawn nothing, so the next way can take over.
void SdlRenderer::drawTexture(Texture* tex, const Rect& src, const Quad& q, Color4B tint, BlendMode blend,
                              bool opaque) {
    if (!tex || !tex->getHandle() || tint.a == 0) return;
    SDL_Texture* h = tex->getHandle();
    const Mapping m = mapping();
    SDL_FPoint bl = m.toPixels(q.bl), br = m.toPixels(q.br), tl = m.toPixels(q.tl), tr = m.toPixels(q.tr);
    bool axisAligned = near(tl.y, tr.y) && near(bl.y, br.y) && near(tl.x, bl.x) && near(tr.x, br.x);
    if (axisAligned) {
        SDL_Rect s{(int)src.origin.x, (int)src.origin.y, (int)src.size.width, (int)src.size.height};
        SDL_FRect d{std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::fabs(tr.x - tl.x),
                    std::fabs(bl.y - tl.y)};
        if (!near(d.w, s.w) || !near(d.h, s.h)) {
            // Scaled: SDL cuts the position and the size each down to whole pixels, which shrinks a
            // picture by up to a pixel and moves a trimmed cell off its canvas; round the edges.
            const float x0 = std::round(d.x), y0 = std::round(d.y);
            // At x 10.4 with a width of 20.4, the edges 10.4 and 30.8 become 10 and 31, a width of
            // 21 where cutting would give 20.
            d = {x0, y0, std::round(d.x + d.w) - x0, std::round(d.y + d.h) - y0};
        }
        // On the screen an upright picture has tl.y smaller than bl.y and needs no flip. In a
        // bottom-up target the same quad has tl.y larger, and the flip stores its bottom row
        // first.
        int flip = SDL_FLIP_NONE;
        if (tl.x > tr.x) flip |= SDL_FLIP_HORIZONTAL;
        if (tl.y > bl.y) flip |= SDL_FLIP_VERTICAL;
        // Asked again after the rounding, which can bring a size back to the picture's own: 20.3
        // wide at x 10.1 gets the edges 10 and 30, so a picture 20 wide is not scaled across.
        const bool scaled = !near(d.w, s.w) || !near(d.h, s.h);
        if (blend == BlendMode::Normal &&
            (scaled || flip != SDL_FLIP_NONE || tint.r != 255 || tint.g != 255 || tint.b != 255)) {
            // Where SDL puts the picture: unscaled copies cut the position to whole pixels.
            const SDL_Rect at = scaled ? SDL_Rect{(int)d.x, (int)d.y, (int)d.w, (int)d.h}
                                       : SDL_Rect{(int)d.x, (int)d.y, s.w, s.h};
            if (drawPrepared(tex, s, at, flip, tint)) return;
        }
        // The plain copy is the software renderer's fast path; the flipped one goes through a slower one.
        if (flip == SDL_FLIP_NONE) {
            ++stats_.copies;
            const bool plain = blend == BlendMode::Normal && tint.r == 255 && tint.g == 255 &&
                               tint.b == 255 && tint.a == 255;
            // Opaque pixels at full strength over an opaque screen come out the same copied as
            // blended, and copying is several times cheaper. Only unscaled: a scaled copy samples
            // differently from a scaled blend.
            const bool copy = opaque && plain && targets_.empty() && screenOpaque_ && !scaled;
            if (copy) ++stats_.opaqueCopies;
            if (plain && drawDirect(tex, s, d, copy)) return;
            flushBlits();
            applyBlend(h, blend);
            SDL_SetTextureColorMod(h, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(h, tint.a);
            // Must come after applyBlend(), which has just set this texture to blend.
            if (copy) SDL_SetTextureBlendMode(h, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(ren_, h, &s, &d);
        } else {
            flushBlits();
            applyBlend(h, blend);
            SDL_SetTextureColorMod(h, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(h, tint.a);
            ++stats_.flipped;
            SDL_RenderCopyExF(ren_, h, &s, &d, 0, nullptr, (SDL_RendererFlip)flip);
        }
        return;
    }
    // A quarter turn on an upright rectangle (rotated sheet frames): SDL turns such geometry back
    // into a plain copy and loses the turn, so it is a rotated copy instead.
    bool quarterTurn = near(tl.x, tr.x) && near(bl.x, br.x) && near(tl.y, bl.y) && near(tr.y, br.y);
    if (quarterTurn) {
        flushBlits();
        ++stats_.turned;
        applyBlend(h, blend);
        SDL_SetTextureColorMod(h, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(h, tint.a);
        // SDL turns clockwise. After 90 degrees the picture's left edge, from top to bottom, runs
        // to the left on the screen, and after 270 to the right. If it runs the other way the quad
        // is mirrored too, which the vertical flip makes up for.
        bool down = tr.y > tl.y;   // the picture's top edge runs down the screen
        bool right = bl.x > tl.x;  // its left edge runs to the right
        double angle = down ? 90 : 270;
        bool flipV = down ? right : !right;
        // SDL takes the rectangle as it is before the turn and turns it about its centre, so the
        // sides swap: a 30 by 10 picture that covers 10 by 30 on the screen is passed as 30 by 10
        // round the same centre.
        float w = std::fabs(tr.y - tl.y), hgt = std::fabs(bl.x - tl.x);
        float cx = (tl.x + br.x) / 2, cy = (tl.y + br.y) / 2;
        SDL_Rect s{(int)src.origin.x, (int)src.origin.y, (int)src.size.width, (int)src.size.height};
        SDL_FRect d{cx - w / 2, cy - hgt / 2, w, hgt};
        SDL_RenderCopyExF(ren_, h, &s, &d, angle, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    if (blend == BlendMode::Normal && drawRotatedOnSurface(tex, src, tl, tr, bl, br, tint)) return;
    flushBlits();
    ++stats_.geometry;
    applyBlend(h, blend);
    {
        const float xs[4] = {tl.x, tr.x, bl.x, br.x}, ys[4] = {tl.y, tr.y, bl.y, br.y};
        stats_.geometryPixels += (long long)((*std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4)) *
                                             (*std::max_element(ys, ys + 4) - *std::min_element(ys, ys + 4)));
    }
    // The tint travels in the vertices here; modulation left over from an earlier draw would tint
    // the picture a second time.
    SDL_SetTextureColorMod(h, 255, 255, 255);
    SDL_SetTextureAlphaMod(h, 255);
    float tw = (float)tex->getPixelsWide(), th = (float)tex->getPixelsHigh();
    float u0 = src.getMinX() / tw, u1 = src.getMaxX() / tw, v0 = src.getMinY() / th, v1 = src.getMaxY() / th;
    SDL_Color c{tint.r, tint.g, tint.b, tint.a};
    SDL_Vertex v[4] = {{tl, c, {u0, v0}}, {tr, c, {u1, v0}}, {bl, c, {u0, v1}}, {br, c, {u1, v1}}};
    const int idx[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(ren_, h, v, 4, idx, 6);
}

bool SdlRenderer::drawDirect(Texture* tex, const SDL_Rect& src, const SDL_FRect& d, bool copy) {
    // Only onto the headless screen, whose pixels are ours.
    if (!surface_ || !targets_.empty() || surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // Where SDL's queue puts it: the position and the size cut to whole pixels. A size cut below the
    // picture's, or a part outside the texture, would be a scaled blit there; leave those to SDL.
    const SDL_Rect at{(int)d.x, (int)d.y, (int)d.w, (int)d.h};
    // near() in drawTexture() lets a width of 19.995 pass for 20, but the cut makes it 19, which
    // no longer matches the picture and is refused here.
    if (at.w != src.w || at.h != src.h || src.x < 0 || src.y < 0 || src.x + src.w > tex->getPixelsWide() ||
        src.y + src.h > tex->getPixelsHigh())
        return false;
    SDL_Surface* from = views_.view(*tex, copy);
    if (!from) return false;
    SDL_RenderFlush(ren_);  // what was drawn before lies under this
    if (copy)
        blits_.copy(from, src, at.x, at.y, tex);
    else
        blits_.blend(from, src, at.x, at.y, tex);
    ++stats_.direct;
    return true;
}

bool SdlRenderer::drawPrepared(Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, int flip,
                               Color4B tint) {
    // Only onto the headless screen, whose pixels are ours.
    if (!surface_ || !targets_.empty() || surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    Uint8 alphaMod = 255;
    SDL_Surface* picture = prepared_.stretched(*tex, src, dst.w, dst.h, flip,
                                               SDL_Color{tint.r, tint.g, tint.b, tint.a}, alphaMod);
    if (!picture) return false;
    SDL_RenderFlush(ren_);  // what was drawn before lies under this
    const SDL_Rect all{0, 0, picture->w, picture->h};
    // A strength left in alphaMod has to be applied by the blit itself. A picture with userdata
    // set is copied outright, but only over an opaque screen; the rest are blended. No texture is
    // held, since the blits read the prepared picture, and beginFrame() flushes them before
    // prepared_.endFrame().
    if (alphaMod != 255)
        blits_.blendFaded(picture, dst.x, dst.y, alphaMod);
    else if (picture->userdata && screenOpaque_)
        blits_.copy(picture, all, dst.x, dst.y, nullptr);
    else
        blits_.blend(picture, all, dst.x, dst.y, nullptr);
    ++stats_.prepared;
    return true;
}

// Works in one of two ways: a turned picture from prepared_ is noted in blits_ with its top-left
// at `origin`, or else the texture's own pixels are turned straight into surface_. When neither is
// possible it returns false and the quad is drawn as triangles.
bool SdlRenderer::drawRotatedOnSurface(Texture* tex, const Rect& src, SDL_FPoint tl, SDL_FPoint tr,
                                       SDL_FPoint bl, SDL_FPoint br, Color4B tint) {
    // Only onto the headless screen, whose pixels are ours, from a streaming texture we can read.
    if (!surface_ || !targets_.empty() || surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Texture* h = tex->getHandle();
    {
        // Turned once for each angle it is drawn at, then blended.
        const SDL_Rect s{(int)src.origin.x, (int)src.origin.y, (int)src.size.width, (int)src.size.height};
        SDL_Point origin{};
        SDL_Surface* picture =
            prepared_.turned(*tex, s, tl, tr, bl, br, SDL_Color{tint.r, tint.g, tint.b, tint.a}, origin);
        if (picture) {
            SDL_RenderFlush(ren_);
            blits_.blendPremultiplied(picture, origin.x, origin.y);
            ++stats_.rotated;
            ++stats_.prepared;
            return true;
        }
    }
    Uint32 format = 0;
    int access = 0, w = 0, hgt = 0;
    // Of the textures made here, only the streaming ones from the headless branches of
    // createTexture() and createDoubledTexture() pass; render targets and textures made by the
    // fallback are left to SDL.
    if (SDL_QueryTexture(h, &format, &access, &w, &hgt) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const SDL_Rect s{(int)src.origin.x, (int)src.origin.y, (int)src.size.width, (int)src.size.height};
    if (s.x < 0 || s.y < 0 || s.x + s.w > w || s.y + s.h > hgt) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(h, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(ren_);  // what was drawn before lies under this
    // blitRotated() writes to the surface at once instead of being noted, so the blits noted
    // before it must be there first.
    flushBlits();
    blitRotated(pixels, pitch, s, surface_, tl, tr, bl, br, SDL_Color{tint.r, tint.g, tint.b, tint.a});
    SDL_UnlockTexture(h);
    ++stats_.rotated;
    return true;
}

// Fills go through SDL even when headless, so the noted blits are done first. An upright quad is a
// rectangle in the draw colour; any other is two triangles coloured by their vertices, where the
// zero texture coordinates play no part.
void SdlRenderer::fillQuad(const Quad& q, Color4B color, BlendMode blend) {
    if (color.a == 0) return;
    flushBlits();
    const Mapping m = mapping();
    SDL_FPoint bl = m.toPixels(q.bl), br = m.toPixels(q.br), tl = m.toPixels(q.tl), tr = m.toPixels(q.tr);
    applyBlend(nullptr, blend);
    ++stats_.fills;
    bool axisAligned = near(tl.y, tr.y) && near(bl.y, br.y) && near(tl.x, bl.x) && near(tr.x, br.x);
    if (axisAligned) {
        SDL_SetRenderDrawColor(ren_, color.r, color.g, color.b, color.a);
        SDL_FRect d{std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::fabs(tr.x - tl.x),
                    std::fabs(bl.y - tl.y)};
        SDL_RenderFillRectF(ren_, &d);
        return;
    }
    SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Vertex v[4] = {{tl, c, {0, 0}}, {tr, c, {0, 0}}, {bl, c, {0, 0}}, {br, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(ren_, nullptr, v, 4, idx, 6);
}

void SdlRenderer::clear(Color4B color) {
    // drawTexture() and drawPrepared() replace a blend by a copy only while this is true: over a
    // see-through screen the two would leave different alpha. Clearing a render target does not
    // change it.
    if (targets_.empty()) screenOpaque_ = color.a == 255;
    if (targets_.empty() && surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Noted with the blits, so that what covers the whole screen later leaves it undone.
        SDL_RenderFlush(ren_);
        blits_.fill(SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
        return;
    }
    flushBlits();
    SDL_SetRenderDrawColor(ren_, color.r, color.g, color.b, color.a);
    if (targets_.empty() && !surface_) {
        // Only the screen area; the bars are cleared in beginFrame.
        SDL_FRect d{fit_.offsetX, fit_.offsetY, points_.width * fit_.unitsPerPoint,
                    points_.height * fit_.unitsPerPoint};
        // Without blending, the colour replaces what is there even when its alpha is below 255.
        // SDL_RenderClear would also paint the bars.
        SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(ren_, &d);
        return;
    }
    SDL_RenderClear(ren_);
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    flushBlits();  // what is noted draws from pictures let go below
    stats_ = DrawStats{};
    prepared_.endFrame();
    views_.endFrame();
    // The output size is asked for each frame, so a resized window is fitted at the next one; a
    // failed call or a zero size keeps the old fit. The black clear reaches the bars, and clear()
    // then paints the design area over it.
    if (!surface_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(ren_, &w, &h) == 0 && w > 0 && h > 0)
            fit_ = Letterbox::fit(points_, w, h);
        SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
        SDL_RenderClear(ren_);
    }
    clear(clearColor);
}

void SdlRenderer::present() {
    flushBlits();
    SDL_RenderPresent(ren_);
}

void SdlRenderer::flush() {
    flushBlits();
    SDL_RenderFlush(ren_);
}

// Blits noted for the screen are done before the switch. The target joins the stack only once SDL
// has accepted it, so popTarget() belongs only after a true result; otherwise it would take off an
// outer target.
bool SdlRenderer::pushTarget(Texture* target) {
    if (!target || !target->getHandle()) return false;
    flushBlits();
    if (SDL_SetRenderTarget(ren_, target->getHandle()) != 0) return false;
    targets_.push_back(target);
    return true;
}

void SdlRenderer::popTarget() {
    if (targets_.empty()) return;
    // No blits need flushing here, because none are noted while a target is set. Once the stack is
    // empty, null sends drawing back to the screen.
    targets_.pop_back();
    SDL_SetRenderTarget(ren_, targets_.empty() ? nullptr : targets_.back()->getHandle());
}

RefPtr<Texture> SdlRenderer::createTexture(SDL_Surface* surface, float density) {
    if (!surface) return nullptr;
    // The software renderer blends ARGB8888 onto its ARGB8888 surface with its fastest blitter.
    // Headless, every picture is converted straight into the memory of a streaming ARGB8888
    // texture (no second copy of a sheet), which rotated draws can then read.
    SDL_Texture* t = nullptr;
    // Palette pictures are left out because SDL_ConvertPixels is given no palette, and surfaces
    // that must be locked because their pixels are read directly here. Those, and any failure in
    // this branch, fall through to the way below.
    if (surface_ && !SDL_MUSTLOCK(surface) && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w,
                              surface->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
            const int ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
            SDL_UnlockTexture(t);
            if (ok != 0) SDL_DestroyTexture(t), t = nullptr;
        } else if (t) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (!t) {
        SDL_Surface* converted = nullptr;
        if (surface_ && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
            converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // A texture made this way has static access, so drawRotatedOnSurface() cannot lock it. The
        // caller keeps `surface`; only the converted copy is freed.
        t = SDL_CreateTextureFromSurface(ren_, converted ? converted : surface);
        if (converted) SDL_FreeSurface(converted);
    }
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return RefPtr<Texture>::adopt(new Texture(t, surface->w, surface->h, density, this));
}

RefPtr<Texture> SdlRenderer::createDoubledTexture(SDL_Surface* half, float density) {
    if (!half || !surface_) return Renderer::createDoubledTexture(half, density);
    // Headless: doubled straight into the streaming texture's memory, with no doubled copy between.
    SDL_Surface* argb = half->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(half)
                            ? nullptr
                            : SDL_ConvertSurfaceFormat(half, SDL_PIXELFORMAT_ARGB8888, 0);
    const SDL_Surface* from = argb ? argb : half;
    SDL_Texture* t = from->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             half->w * 2, half->h * 2)
                         : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (t && (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0 ||
              !PixelDoubling::doubleInto(from, pixels, pitch))) {
        // pixels is set by a lock that went through, so it tells a failed doubling, which still
        // has to be unlocked, from a failed lock.
        if (pixels) SDL_UnlockTexture(t);
        SDL_DestroyTexture(t);
        t = nullptr;
    } else if (t) {
        SDL_UnlockTexture(t);
    }
    if (argb) SDL_FreeSurface(argb);
    if (!t) return Renderer::createDoubledTexture(half, density);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return RefPtr<Texture>::adopt(new Texture(t, half->w * 2, half->h * 2, density, this));
}

RefPtr<Texture> SdlRenderer::createTargetTexture(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto tex = RefPtr<Texture>::adopt(new Texture(t, w, h, scale_, this));
    tex->setBottomUp(true);
    // SDL does not promise what a new target holds, so it is cleared to transparent at once. The
    // target set before is put back, so a texture can be made while another one is being drawn
    // into.
    SDL_Texture* prev = SDL_GetRenderTarget(ren_);
    SDL_SetRenderTarget(ren_, t);
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 0);
    SDL_RenderClear(ren_);
    SDL_SetRenderTarget(ren_, prev);
    return tex;
}

// Gives a new RGBA32 surface that the caller must free, or null on failure. Pending draws are done
// first, and a target in use is set aside for the read, which would otherwise take its pixels
// instead of the screen's.
SDL_Surface* SdlRenderer::readScreen() {
    flushBlits();
    SDL_Texture* prev = SDL_GetRenderTarget(ren_);
    if (prev) SDL_SetRenderTarget(ren_, nullptr);
    SDL_RenderFlush(ren_);
    SDL_Surface* out = nullptr;
    if (surface_) {
        out = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren_, &w, &h);
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (out &&
            SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    if (prev) SDL_SetRenderTarget(ren_, prev);
    return out;
}

// Copies the whole screen for a single pixel, so calling it in a loop is costly. A point off the
// screen or a failed read gives transparent black. floor turns -0.5 into -1, which counts as
// outside, where a cast alone would make it 0.
Color4B SdlRenderer::readPixel(Vec2 point) {
    SDL_Surface* s = readScreen();
    if (!s) return {0, 0, 0, 0};
    Vec2 o = fit_.toOutput(point);
    int x = (int)std::floor(o.x), y = (int)std::floor(o.y);
    Color4B c{0, 0, 0, 0};
    if (x >= 0 && y >= 0 && x < s->w && y < s->h) {
        const uint8_t* p = (const uint8_t*)s->pixels + y * s->pitch + x * 4;
        c = {p[0], p[1], p[2], p[3]};  // RGBA32 is byte order R, G, B, A
    }
    SDL_FreeSurface(s);
    return c;
}

}  // namespace engine
