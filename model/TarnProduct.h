#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "model/JSONCoding.h"
#include "model/ProductStatus.h"

class TarnShop;

// One of a floor's three product slots. Periods are base minutes; the floor adds its level
// adjustments when it runs the timers. The picture belongs to the floor's view.
class TarnProduct : public engine::Ref, public JSONCoding {
  public:
    // Every number 0, no strings; owned by the current autorelease pool.
    static TarnProduct* create();

    virtual int32_t getProductOrderID() const { return productOrderID_; }
    virtual void setProductOrderID(int32_t v) { productOrderID_ = v; }
    virtual ProductStatus getStatus() const { return status_; }
    virtual void setStatus(ProductStatus v) {
        changed();
        status_ = v;
    }
    virtual int64_t getStartTime() const { return startTime_; }
    virtual void setStartTime(int64_t v) {
        changed();
        startTime_ = v;
    }
    virtual int32_t getPreparePeriod() const { return preparePeriod_; }
    virtual void setPreparePeriod(int32_t v) {
        changed();
        preparePeriod_ = v;
    }
    virtual int32_t getSellPeriod() const { return sellPeriod_; }
    virtual void setSellPeriod(int32_t v) {
        changed();
        sellPeriod_ = v;
    }
    virtual int32_t getPrice() const { return price_; }
    virtual void setPrice(int32_t v) { price_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual const std::string& getImageFile() const { return imageFile_; }
    virtual void setImageFile(const std::string& v) { imageFile_ = v; }

    // The floor whose slot this is (set by the floor, not owned): a change of the slot's timer
    // is a change of that floor.
    void setOwner(TarnShop* shop) { owner_ = shop; }
    TarnShop* getOwner() const { return owner_; }

    // The six saved numbers; name and picture come from the floor's catalogue row.
    bool initWithJson(const Doc& doc, const Node& node) override;
    void encodeWithJson(Writer& out) override;

  protected:
    TarnProduct() = default;

  private:
    void changed();

    TarnShop* owner_ = nullptr;
    int32_t productOrderID_ = 0;
    ProductStatus status_ = ProductStatusEmpty;
    int64_t startTime_ = 0;
    int32_t preparePeriod_ = 0;
    int32_t sellPeriod_ = 0;
    int32_t price_ = 0;
    std::string name_;
    std::string imageFile_;
};
