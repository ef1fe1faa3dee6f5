/*
 * Builds one-shot animations out of frame names, sprites and action sequences. Each effect hangs a
 * top node on the floor, runs a sequence on that node or its sprite, and ends the sequence by
 * removing the top node, which takes its children along. The returned pointer is that top node, so
 * a caller keeping it past the animation needs its own reference.
 */
#include "scene/FloorEffects.h"

#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "model/TarnUtility.h"
#include "scene/StrokeLabel.h"

namespace {

// Takes explicit numbers, so a frame can repeat or run backwards. `fmt` needs exactly one int
// conversion, and names are cut at 63 characters.
std::vector<std::string> frameNames(const char* fmt, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    char buf[64];
    for (int n : numbers) {
        std::snprintf(buf, sizeof buf, fmt, n);
        names.push_back(TarnUtility::nameAdapter(buf));
    }
    return names;
}

// Counts from 1 to `count` inclusive: "bigcoin%04d.png" with 24 ends at "bigcoin0024.png". A count
// of 0 gives an empty list.
std::vector<std::string> frameRange(const char* fmt, int count) {
    std::vector<std::string> names;
    char buf[64];
    for (int n = 1; n <= count; ++n) {
        std::snprintf(buf, sizeof buf, fmt, n);
        names.push_back(TarnUtility::nameAdapter(buf));
    }
    return names;
}

// Captures a plain pointer without retaining it, so run this on the node itself or on its child.
engine::Action* removeNode(engine::Node* node) {
    return engine::CallFunc::create([node] { node->removeFromParent(); });
}

}  // namespace

engine::Node* FloorEffects::bigCoin(engine::Node* floor, engine::Vec2 at) {
    auto* batch = engine::SpriteBatchNode::create(TarnUtility::nameAdapter("bigcoin.png"), 29);
    floor->addChild(batch, 2);
    auto* coin = engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter("bigcoin0001.png"));
    coin->setPosition(at);
    batch->addChild(coin);
    // Runs 24 x 0.1 = 2.4 s, then drops the batch rather than just the coin, so no empty batch
    // stays on the floor.
    coin->runAction(engine::Sequence::create(
        {engine::Animate::create(frameRange("bigcoin%04d.png", kBigCoinFrames), 0.1f), removeNode(batch)}));
    return batch;
}

engine::Node* FloorEffects::smallCoin(engine::Node* floor, engine::Vec2 at) {
    auto* batch = engine::SpriteBatchNode::create(TarnUtility::nameAdapter("smallcoin.png"), 29);
    floor->addChild(batch, 2);
    auto* coin = engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter("smallcoin-0001.png"));
    coin->setPosition(at);
    // Starts transparent, otherwise the coin could show at full strength before the fade begins.
    coin->setOpacity(0);
    batch->addChild(coin);
    coin->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::FadeIn::create(0.1f),
              engine::Animate::create(frameRange("smallcoin-%04d.png", kSmallCoinFrames), 0.1f)}),
         removeNode(batch)}));
    return batch;
}

engine::Node* FloorEffects::risingText(engine::Node* floor, const std::string& text, engine::Vec2 from,
                                       engine::Vec2 to) {
    auto* holder = engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter("blank.png"));
    auto* label = engine::LabelTTF::create(text, "UbuntuTitling-Bold.ttf", 14);
    label->setColor(engine::Color3B::white());
    // Without an outline the text still shows; with one, order 0 keeps it behind the label at 1.
    if (engine::Sprite* outline = StrokeLabel::createStroke(label, 1, engine::Color3B::black())) {
        holder->addChild(outline, 0);
    }
    holder->addChild(label, 1);
    holder->setOpacity(0);
    holder->setPosition(from);
    floor->addChild(holder, 2);
    // The move outlasts the fade: both start at 1.2 s, the fade ends at 2.4 s and removal follows
    // at 2.7 s.
    holder->runAction(engine::Sequence::create({
        engine::FadeIn::create(0.4f),
        engine::DelayTime::create(0.8f),
        engine::Spawn::create({engine::MoveTo::create(1.5f, to), engine::FadeOut::create(1.2f)}),
        removeNode(holder),
    }));
    return holder;
}

engine::Node* FloorEffects::instantStock(engine::Node* floor, engine::Vec2 batchAt, engine::Vec2 spriteAt) {
    auto* batch = engine::SpriteBatchNode::create(TarnUtility::nameAdapter("instantstock.png"), 29);
    batch->setPosition(batchAt);
    floor->addChild(batch, 3);
    auto* sparkle =
        engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter("instantstock0001.png"));
    // Relative to the batch, so the sparkle lands at `batchAt` + `spriteAt` on the floor.
    sparkle->setPosition(spriteAt);
    batch->addChild(sparkle);
    // Frame 7 is listed six times to hold it for 0.6 s of the 1.5 s total.
    auto frames = frameNames("instantstock%04d.png", {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 3, 2, 1});
    sparkle->runAction(engine::Sequence::create({engine::Animate::create(frames, 0.1f), removeNode(batch)}));
    return batch;
}
