#pragma once

#include <cstdint>

// State of one product slot: empty -> restocking -> ready -> selling -> sold -> empty.
enum ProductStatus : int32_t {
    ProductStatusEmpty = 0,
    ProductStatusRestocking = 1,
    ProductStatusReady = 2,
    ProductStatusSelling = 3,
    ProductStatusSold = 4,
};
