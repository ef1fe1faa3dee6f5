#pragma once

// A running scene on a headless screen with the figure sheets loaded, a world that draws its
// persons through the person presenter, and a floor node to stand figures on. `frames(n)` steps n frames of
// 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "model/TarnPerson.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/PersonFigurePresenter.h"
#include "scene/PersonNode.h"
#include "tests/support/AssetScreen.h"

namespace figuretest {

class FigureTest : public ::testing::Test {
  public:
    void SetUp() override {
        assets =
            std::make_unique<AssetScreen>(std::initializer_list<const char*>{"male.plist", "female.plist"});
        ASSERT_TRUE(assets->ok());
        screen = assets->renderer();
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        floor = engine::Node::create();
        scene->addChild(floor);
        world = TarnWorld::create();
        world->setPersonPresenter(&PersonFigurePresenter::instance());
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        people.clear();
        world = nullptr;
        assets.reset();
    }

    static constexpr float kFrame = 1.0f / 60;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(kFrame);
    }

    // A person of the test's world, without a figure yet.
    engine::RefPtr<TarnPerson> newPerson() {
        auto person = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
        world->adoptPerson(person);
        return person;
    }

    // A plain-looking person with its figure, standing on the floor at stay point `stay`.
    TarnPerson* resident(int stay = 0, int sex = 0) {
        auto person = newPerson();
        person->setSex(sex);
        auto& parts = person->getImageParts();
        for (int i = 0; i < 6; ++i) parts[i] = 1;
        person->setUpSceneObjects(1);
        PersonNode* node = PersonNode::of(person.get());
        if (node) {
            floor->addChild(node, 1);
            node->getFigure()->placeAtStayPoint(stay, 24);
        }
        people.push_back(person);
        return person.get();
    }
    static PersonNode* nodeOf(TarnPerson* p) { return PersonNode::of(p); }
    static AvatarSprite* figureOf(TarnPerson* p) { return PersonNode::figureOf(p); }

    std::unique_ptr<AssetScreen> assets;
    engine::RefPtr<TarnWorld> world;
    engine::SdlRenderer* screen = nullptr;
    engine::Scene* scene = nullptr;
    engine::Node* floor = nullptr;
    std::vector<engine::RefPtr<TarnPerson>> people;
};

// Counts leg-end calls and remembers the frame and argument of the last one.
struct Recorder : engine::Ref {
    int calls = 0;
    engine::Ref* lastObject = nullptr;
    void done(engine::Ref* object) {
        ++calls;
        lastObject = object;
    }
};

}  // namespace figuretest
