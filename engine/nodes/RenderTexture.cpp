/*
 * Redirects drawing into a texture, then shows that texture as a node. begin makes the texture the
 * renderer's target and end takes it off again; visitNode and clear do both themselves when no
 * pass is open, and otherwise join the open one. A pass starts only while the renderer that made
 * the texture is the current one.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/QuadMath.h"

#include <cmath>

namespace engine {

RenderTexture* RenderTexture::create(float w, float h) {
    Renderer* r = Renderer::current();
    if (!r || !(w > 0) || !(h > 0)) return nullptr;
    float s = r->getContentScale();
    // Rounded up so that a fraction of a pixel is not lost: 10.3 points at scale 2 are 20.6 pixels
    // and make 21.
    RefPtr<Texture> tex = r->createTargetTexture((int)std::ceil(w * s), (int)std::ceil(h * s));
    if (!tex) return nullptr;
    auto* rt = new RenderTexture();
    rt->autorelease();
    rt->texture_ = tex;
    rt->renderer_ = r;
    rt->setContentSize(tex->getContentSize());
    rt->setAnchorPoint({0.5f, 0.5f});
    rt->sprite_ = Sprite::createWithTexture(tex.get());
    // The factory returns an autoreleased sprite and sprite_ is a raw pointer, so this reference
    // keeps it until the destructor.
    rt->sprite_->retain();
    rt->sprite_->setFlipY(true);
    return rt;
}

RenderTexture::~RenderTexture() {
    // A pass still open is closed first. A renderer that is no longer current is compared but not
    // called.
    if (active_ && renderer_ == Renderer::current()) end();
    if (sprite_) sprite_->release();
}

bool RenderTexture::begin() {
    if (active_ || !renderer_ || renderer_ != Renderer::current()) return false;
    active_ = renderer_->pushTarget(texture_.get());
    return active_;
}

bool RenderTexture::beginWithClear(Color4B color) {
    if (!begin()) return false;
    renderer_->clear(color);
    return true;
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    bool own = !active_;
    if (own && !begin()) return;
    node->visit(*renderer_, AffineTransform::identity());
    if (own) end();
}

void RenderTexture::end() {
    if (!active_) return;
    renderer_->popTarget();
    active_ = false;
}

void RenderTexture::clear(Color4B color) {
    bool own = !active_;
    if (own && !begin()) return;
    renderer_->clear(color);
    if (own) end();
}

void RenderTexture::draw(Renderer& r, const AffineTransform& m) {
    if (!texture_ || !texture_->getHandle()) return;
    Size s = getContentSize();
    Quad q = makeQuad(m, Rect(0, 0, s.width, s.height));
    std::swap(q.tl, q.bl);  // stored bottom-up
    std::swap(q.tr, q.br);
    Color4B c(getDisplayedColor(), getDisplayedOpacity());
    r.drawTexture(texture_.get(),
                  Rect(0, 0, (float)texture_->getPixelsWide(), (float)texture_->getPixelsHigh()), q, c,
                  BlendMode::Normal);
}

}  // namespace engine
