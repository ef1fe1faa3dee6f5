#pragma once

#include <cstdint>

// State of a floor. Commercial floors derive it from their slots on every tick; apartments move
// between open and rent-ready.
enum ShopStatus : int32_t {
    ShopStatusUnderConstruction = 0,
    ShopStatusOpen = 1,
    ShopStatusProductsReady = 2,
    ShopStatusMoneyReady = 3,
    ShopStatusProductsAndMoneyReady = 4,
    ShopStatusNeedsRestock = 5,
    ShopStatusSellingStarted = 6,
    ShopStatusSellingShown = 7,
    ShopStatusRestocking = 8,
    ShopStatusRentReady = 9,
};
