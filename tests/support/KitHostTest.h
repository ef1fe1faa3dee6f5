#pragma once

// A host standing in for the application: it keeps the open-dialog count and names the layer
// alerts are shown in. KitHostTest installs one for the whole test over any fixture.
#include <gtest/gtest.h>

#include "uikit/KitHost.h"

namespace engine {
class Node;
}

struct CountingHost : KitHost {
    unsigned count = 0;
    engine::Node* layer = nullptr;
    unsigned increaseDialogLayerCount() override { return count++; }
    unsigned decreaseDialogLayerCount() override {
        const unsigned before = count;
        if (count > 0) --count;
        return before;
    }
    engine::Node* gameLayer() override { return layer; }
};

template <class Base = ::testing::Test>
class KitHostTest : public Base {
  protected:
    KitHostTest() { KitHost::set(&host); }
    ~KitHostTest() override { KitHost::set(nullptr); }

    CountingHost host;
};
