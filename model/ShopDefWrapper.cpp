/*
 * Creates the wrapper on the heap and autoreleases it before returning it.
 */
#include "model/ShopDefWrapper.h"

ShopDefWrapper* ShopDefWrapper::create(const ShopObjectDef* def) {
    auto* w = new ShopDefWrapper(def);
    w->autorelease();
    return w;
}
