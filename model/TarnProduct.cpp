#include "model/TarnProduct.h"

TarnProduct* TarnProduct::create() {
    auto* p = new TarnProduct();
    p->autorelease();
    return p;
}
