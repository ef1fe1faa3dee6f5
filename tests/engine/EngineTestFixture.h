#pragma once

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

// A running scene on a freshly reset director; `frames(n)` steps n frames of 1/60 s.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static constexpr float kFrame = 1.0f / 60;
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(dt);
    }
    // A node already in the running scene.
    engine::Node* addNode() {
        engine::Node* n = engine::Node::create();
        scene->addChild(n);
        return n;
    }

    engine::Scene* scene = nullptr;
};
