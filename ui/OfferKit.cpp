/*
 * Reads the special floor's price from the settings and makes pictures and labels from the few
 * values the dialogs pass in.
 */
#include "ui/OfferKit.h"

#include "engine/nodes/LabelTTF.h"
#include "model/TarnUtility.h"
#include "model/VekoConfig.h"
#include "uikit/TarnSpriteHolder.h"

int32_t OfferKit::price() {
    return config ? config->getSPECIAL_SHOP_PRICE() : kFullPrice;
}

TarnSpriteHolder* OfferKit::picture(const std::string& name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(TarnUtility::nameAdapter(name));
}

engine::LabelTTF* OfferKit::label(const std::string& text, const char* font, float size, engine::Size box,
                                  engine::TextHAlignment align) {
    // The default box has no width, so leaving it out gives a label without wrapping.
    if (box.width <= 0) return engine::LabelTTF::create(text, font, size);
    return engine::LabelTTF::create(text, font, size, box, align, engine::TextVAlignment::Center);
}
