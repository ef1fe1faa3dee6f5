#include "model/TarnProduct.h"

#include "model/WorldCoding.h"

TarnProduct* TarnProduct::create() {
    auto* p = new TarnProduct();
    p->autorelease();
    return p;
}

bool TarnProduct::initWithJson(const Node& node) {
    return WorldCoding::decodeNode(node, [this](const SaveJson& doc, const SaveJson::Value& v) {
        return WorldCoding::decodeProductInto(*this, doc, v);
    });
}

void TarnProduct::encodeWithJson(Node& node) {
    SaveJson::Writer out;
    WorldCoding::encodeProduct(*this, out);
    WorldCoding::appendMembers(node, out.text());
}
