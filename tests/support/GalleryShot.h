#pragma once

// The galleries' pictures: the running scene drawn now and written to the test temporary directory
// as <name>.png, its path printed for the person looking at them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/base/Director.h"
#include "engine/render/Renderer.h"

inline void galleryShot(const std::string& name) {
    engine::Renderer* r = engine::Renderer::current();
    ASSERT_NE(r, nullptr);
    engine::Director::getInstance()->drawScene(*r);
    const std::string path = ::testing::TempDir() + name + ".png";
    EXPECT_TRUE(r->saveScreenshot(path));
    std::printf("screen: %s\n", path.c_str());
}
