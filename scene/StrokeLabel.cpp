/*
 * Stamps the label itself, recoloured and shifted around a circle, into a texture and wraps that
 * in a sprite, borrowing the label's position, colour, blend mode and visibility and putting them
 * back before it returns.
 */
#include "scene/StrokeLabel.h"

#include <cmath>

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"

engine::Sprite* StrokeLabel::createStroke(engine::LabelTTF* label, float size, engine::Color3B colour) {
    if (!label) return nullptr;
    const engine::Size cs = label->getContentSize();
    // Room for the shift on every side: a 100 by 20 label with size 2 needs 104 by 24, or the
    // outer copies would be cut off.
    engine::RenderTexture* rt = engine::RenderTexture::create(cs.width + 2 * size, cs.height + 2 * size);
    if (!rt) return nullptr;

    const engine::Vec2 position = label->getPosition();
    const engine::Color3B color = label->getColor();
    const engine::BlendMode blend = label->getBlendMode();
    const bool visible = label->isVisible();

    // The label's anchor sits at `base` when its box is centred in the texture.
    const engine::Vec2 anchor = label->getAnchorPointInPoints();
    const engine::Vec2 base{size + anchor.x, size + anchor.y};
    label->setColor(colour);
    label->setBlendMode(engine::BlendMode::Additive);
    label->setVisible(true);
    if (rt->begin()) {
        constexpr double kPi = 3.14159265358979323846;
        // Steps of 30 degrees from 0 to 330: the first copy lies `size` to the right of the
        // centre, the fourth `size` above it.
        for (int deg = 0; deg < 360; deg += 30) {
            const double a = deg * kPi / 180;
            label->setPosition(base.x + size * static_cast<float>(std::cos(a)),
                               base.y + size * static_cast<float>(std::sin(a)));
            rt->visitNode(label);
        }
        rt->end();
    }
    // Stands outside the begin() test, so the label is restored even when nothing could be drawn.
    label->setPosition(position);
    label->setColor(color);
    label->setBlendMode(blend);
    label->setVisible(visible);

    engine::Sprite* outline = engine::Sprite::createWithTexture(rt->getTexture());
    outline->setFlipY(true);
    // Centre the padded outline on the label's box whatever the label's anchor.
    const engine::Size os = outline->getContentSize();
    // Guards the divisions. A centred anchor on a 100 wide label with size 2 gives (50 + 2) / 104
    // = 0.5; a left anchor gives 2 / 104, which skips the padding.
    if (os.width > 0 && os.height > 0) {
        outline->setAnchorPoint({(anchor.x + size) / os.width, (anchor.y + size) / os.height});
    }
    outline->setPosition(position);
    return outline;
}
