/*
 * Draws a sprite cut down to a rectangle that follows a percentage. The setters bring their input
 * into range, so shownRect can work out the rectangle without checks, and draw hands it to the
 * sprite's drawClipped. The sprite's own colour and opacity are changed only around that call.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// NaN needs the isfinite test, as std::clamp would let it through.
float unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    p->autorelease();
    p->setAnchorPoint({0.5f, 0.5f});
    p->setSprite(sprite);
    return p;
}

void ProgressTimer::setSprite(Sprite* s) {
    sprite_ = s;
    setContentSize(s ? s->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 m) {
    midpoint_ = {unit(m.x), unit(m.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 r) {
    rate_ = {unit(r.x), unit(r.y)};
}

void ProgressTimer::setPercentage(float p) {
    percentage_ = std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
}

Rect ProgressTimer::shownRect() const {
    const Size s = getContentSize();
    const float t = percentage_ / 100.0f;
    // shown fraction per axis: whole where the rate is 0, t where it is 1
    float fx = 1 - rate_.x * (1 - t), fy = 1 - rate_.y * (1 - t);
    // The midpoint splits the hidden part. At 25 percent, rate 1 and midpoint 0.5, fx is 0.25 and
    // x0 is 0.375, so the middle quarter shows.
    float x0 = midpoint_.x * (1 - fx), y0 = midpoint_.y * (1 - fy);
    return Rect(x0 * s.width, y0 * s.height, fx * s.width, fy * s.height);
}

void ProgressTimer::draw(Renderer& r, const AffineTransform& m) {
    if (!sprite_) return;
    Rect shown = shownRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    // The sprite is drawn as part of this node: its colour and opacity times ours.
    uint8_t op = sprite_->getOpacity();
    Color3B col = sprite_->getColor();
    Color3B mine = getDisplayedColor();
    sprite_->setOpacity((uint8_t)(op * getDisplayedOpacity() / 255));
    sprite_->setColor(
        {(uint8_t)(col.r * mine.r / 255), (uint8_t)(col.g * mine.g / 255), (uint8_t)(col.b * mine.b / 255)});
    sprite_->drawClipped(r, m, shown);
    // Without putting these back, the tint would be multiplied in again at the next draw.
    sprite_->setOpacity(op);
    sprite_->setColor(col);
}

}  // namespace engine
