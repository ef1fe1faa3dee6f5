#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/SaveJson.h"

class TarnWorld;
class TarnShop;
class TarnProduct;
class TarnPerson;

// A copy of everything the save document holds, in plain values: taken on the main thread in a
// fraction of the time the text takes, then written out as text anywhere (the save writer's
// thread), while the world goes on changing. This is the one place the document is written, so a
// snapshot's text and a world's text are the same by construction.
class WorldSnapshot {
  public:
    struct Product {
        bool present = false;  // a slot without a product is written as {}
        int32_t orderID = 0, status = 0;
        int64_t startTime = 0;
        int32_t preparePeriod = 0, sellPeriod = 0, price = 0;
        static Product of(const TarnProduct* product);
        void encode(SaveJson::Writer& out) const;
    };
    struct Person {
        int64_t id = -1;
        std::string name;
        int32_t homeShopID = -1, workShopID = -1;
        std::array<int32_t, 5> skills{};
        std::array<int32_t, 12> imageParts{};
        int32_t vipType = 0, sex = 0, dreamGenre = 0, dreamType = 0;
        std::vector<std::string> purchasedAvatars;
        static Person of(const TarnPerson& person);
        void encode(SaveJson::Writer& out) const;
    };
    struct Floor {
        std::string name;
        int32_t shopID = 0, doorNumber = 0, level = 0, genre = 0, typeInGenre = 0, status = 0;
        int64_t startTime = 0;
        int32_t buildPeriod = 0, revenueFactor = 0, roofTop = 0;
        std::vector<int32_t> residents, workers;
        std::vector<Product> products;
        static Floor of(const TarnShop& shop);
        void encode(SaveJson::Writer& out) const;
    };

    static WorldSnapshot of(const TarnWorld& world);
    void encode(SaveJson::Writer& out) const;
    // The document text (formatted, members in the order they are written).
    std::string text() const;

    size_t floorCount() const { return floors_.size(); }
    size_t residentCount() const { return residents_.size(); }

  private:
    int32_t version_ = 0, coins_ = 0, bestCarGrade_ = 0, carDisplayGrade_ = 0;
    std::optional<Person> avatar_;
    int64_t dailyGiftPaidDay_ = -1;
    std::vector<Person> residents_;
    std::vector<Floor> floors_;
};
