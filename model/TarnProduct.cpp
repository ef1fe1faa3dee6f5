/*
 * Creates a product slot, hands its JSON coding to WorldCoding, and passes timer-related changes
 * to the owning floor, if one is set.
 */
#include "model/TarnProduct.h"

#include "model/TarnShop.h"
#include "model/WorldCoding.h"

TarnProduct* TarnProduct::create() {
    auto* p = new TarnProduct();
    p->autorelease();
    return p;
}

bool TarnProduct::initWithJson(const Doc& doc, const Node& node) {
    return WorldCoding::decodeProductInto(*this, doc, node);
}

void TarnProduct::encodeWithJson(Writer& out) {
    WorldCoding::encodeProduct(*this, out);
}

void TarnProduct::changed() {
    if (owner_) owner_->stateChanged();
}
