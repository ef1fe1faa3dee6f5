/*
 * Keeps one text request, turns it into a texture and leaves the drawing to Sprite. The setters
 * change the request and call refresh, which renders at once or, for a label with a full box, sets
 * only the size and a pending flag. The next draw sees the flag and renders, so the size is usable
 * before the picture exists.
 */
#include "engine/nodes/LabelTTF.h"

#include "engine/base/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size{}, TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = new LabelTTF();
    l->autorelease();
    l->req_.text = text;
    l->req_.fontName = fontName;
    l->req_.fontSize = fontSize;
    l->req_.box = dimensions;
    l->req_.hAlign = hAlign;
    l->req_.vAlign = vAlign;
    l->refresh();
    return l;
}

void LabelTTF::refresh() {
    Renderer* r = Renderer::current();
    req_.pixelsPerPoint = r ? r->getContentScale() : Director::getInstance()->getContentScaleFactor();
    const bool boxed = req_.box.width > 0 && req_.box.height > 0;
    if (boxed && r) {
        // A boxed label is as big as its box whatever it says, so its picture can wait for the
        // first draw: a label that is never on screen (a floor far from view) holds no texture.
        const float d = req_.pixelsPerPoint;
        setTexture(nullptr);
        // Rounds the box to whole pixels, at least one: at density 2 a width of 50.3 points is
        // 100.6 pixels, so 101, which is 50.5 points.
        setContentSize({std::max(1.0f, std::round(req_.box.width * d)) / d,
                        std::max(1.0f, std::round(req_.box.height * d)) / d});
        pending_ = true;
        return;
    }
    render(r);
}

void LabelTTF::render(Renderer* r) {
    SDL_Surface* s = TextRasterizer::render(req_);
    Size size = req_.box.width > 0 ? req_.box : Size{};
    if (s) size = {s->w / req_.pixelsPerPoint, s->h / req_.pixelsPerPoint};
    RefPtr<Texture> tex = (s && r) ? r->createTexture(s, req_.pixelsPerPoint) : nullptr;
    // Without a renderer the surface only measures the text, and the flag makes draw render it
    // again with a texture.
    pending_ = s && !r;
    if (s) SDL_FreeSurface(s);
    setTexture(tex.get());
    setContentSize(size);
}

void LabelTTF::setString(const std::string& text) {
    if (text == req_.text) return;
    req_.text = text;
    refresh();
}

void LabelTTF::setFontName(const std::string& name) {
    req_.fontName = name;
    refresh();
}

void LabelTTF::setFontSize(float size) {
    req_.fontSize = size;
    refresh();
}

float LabelTTF::shrinkToFit(float smallest) {
    // Works on a copy, so the label is refreshed at most once. From 20 with a smallest of 18.2 it
    // can go down to 18.5, which is returned even if the text still does not fit.
    TextRasterizer::Request probe = req_;
    while (probe.fontSize - 0.5f >= smallest && !TextRasterizer::fits(probe)) probe.fontSize -= 0.5f;
    if (probe.fontSize != req_.fontSize) setFontSize(probe.fontSize);
    return req_.fontSize;
}

void LabelTTF::setDimensions(Size box) {
    req_.box = box;
    refresh();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
    req_.hAlign = a;
    refresh();
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
    req_.vAlign = a;
    refresh();
}

void LabelTTF::draw(Renderer& r, const AffineTransform& m) {
    if (pending_) {
        // Takes the density from the renderer that draws, since refresh may have run without one.
        req_.pixelsPerPoint = r.getContentScale();
        render(&r);
    }
    Sprite::draw(r, m);
}

}  // namespace engine
