#pragma once

#include "engine/base/Ref.h"
#include "model/ShopObjectDef.h"

// Carries a catalogue row through call-backs that take counted objects. Does not own the row.
class ShopDefWrapper : public engine::Ref {
  public:
    static ShopDefWrapper* create(const ShopObjectDef* def = nullptr);

    virtual const ShopObjectDef* getShopDef() const { return def_; }
    virtual void setShopDef(const ShopObjectDef* def) { def_ = def; }

  private:
    explicit ShopDefWrapper(const ShopObjectDef* def) : def_(def) {}
    const ShopObjectDef* def_;
};
