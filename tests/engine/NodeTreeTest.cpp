/*
 * Exercises the life of nodes in the tree: drawing order, ownership, moving between parents,
 * inherited colour, touch registration, scene changes and removal during a walk. Small node
 * subclasses record what the engine calls on them, and the tests compare those records. Several
 * tests depend on where a frame ends, since that is when autoreleased references are dropped and a
 * requested scene change has taken effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

class NodeTreeTest : public EngineTest {};

// A drawing target that draws nothing.
class NullRenderer : public Renderer {
  public:
    void drawTexture(Texture*, const Rect&, const Quad&, Color4B, BlendMode, bool) override {}
    void fillQuad(const Quad&, Color4B, BlendMode) override {}
    void clear(Color4B) override {}
    float getContentScale() const override { return 2; }
    Size getTargetSize() const override { return {320, 480}; }
    bool pushTarget(Texture*) override { return false; }
    void popTarget() override {}
    // Hands out no textures, so nodes drawn with this renderer must do without them; `Drawn` below
    // only takes notes.
    RefPtr<Texture> createTexture(SDL_Surface*, float) override { return nullptr; }
    RefPtr<Texture> createTargetTexture(int, int) override { return nullptr; }
    SDL_Surface* readScreen() override { return nullptr; }
};

// Logs its name when drawn and does not touch its children, so the order in the log is the
// engine's own. The log belongs to the test and must outlive the drawing.
class Drawn : public Node {
  public:
    Drawn(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void draw(Renderer&, const AffineTransform& toWorld) override {
        log_->push_back(name_);
        // The place where this node's own origin lands, which shows that the parents' offsets were
        // added up.
        lastOrigin = toWorld.apply(Vec2{0, 0});
    }
    Vec2 lastOrigin;

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

// Children with negative z come before their parent, the others after it by rising z, and equal z
// keeps the order of addition. `hidden` has the lowest z and would lead the log if it were drawn;
// its child is visible itself but is skipped along with it.
TEST_F(NodeTreeTest, DrawingOrderFollowsZThenAdditionAndSkipsHiddenSubtrees) {
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        auto* d = new Drawn(&log, name);
        // Gives the constructor's reference to the pool, leaving the tree as the lasting owner.
        d->autorelease();
        return d;
    };
    Drawn* root = make("root");
    scene->addChild(root);
    root->addChild(make("z1-first"), 1);
    root->addChild(make("z-1"), -1);
    root->addChild(make("z0"));
    Drawn* second = make("z1-second");
    root->addChild(second, 1);
    Drawn* hidden = make("hidden");
    hidden->addChild(make("hidden-child"));
    hidden->setVisible(false);
    root->addChild(hidden, -5);
    Drawn* late = make("z0-moved-up");
    root->addChild(late);
    // Raising z after the node was added must reorder it: it moves from the z 0 group to behind
    // both z 1 nodes.
    late->setLocalZOrder(2);
    // Root sits at (100, 0), so this origin must reach (107, 8) in the world.
    second->setPosition(7, 8);
    root->setPosition(100, 0);

    NullRenderer r;
    Director::getInstance()->drawScene(r);
    EXPECT_EQ(log, (std::vector<std::string>{"z-1", "root", "z0", "z1-first", "z1-second", "z0-moved-up"}));
    EXPECT_EQ(second->lastOrigin, (Vec2{107, 8}));
}

TEST_F(NodeTreeTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    // The flag lives outside the object so it can still be read once the probe is destroyed.
    struct Probe : Node {
        explicit Probe(bool* alive) : alive_(alive) { *alive_ = true; }
        ~Probe() override { *alive_ = false; }
        bool* alive_;
    };
    bool loose = false, kept = false, child = false;
    // Three owners are compared: nobody but the pool, a RefPtr, and a parent node. The end of the
    // frame takes away the pool's reference, which is fatal just for the first.
    makeAutoreleased<Probe>(&loose);
    RefPtr<Node> holder = makeAutoreleased<Probe>(&kept);
    scene->addChild(makeAutoreleased<Probe>(&child));
    EXPECT_TRUE(loose && kept && child);
    frames(1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    // This was the last reference, so the probe dies at once, without waiting for a frame.
    holder = nullptr;
    EXPECT_FALSE(kept);
    scene->removeAllChildren();
    EXPECT_FALSE(child);
}

TEST_F(NodeTreeTest, ReparentingAndLookupByTag) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = Node::create();
    a->addChild(c, 0, 42);
    EXPECT_EQ(a->getChildByTag(42), c);
    // No removal from `a` is needed first.
    b->addChild(c);  // moves it, keeping its tag
    EXPECT_EQ(a->getChildByTag(42), nullptr);
    EXPECT_EQ(b->getChildByTag(42), c);
    EXPECT_EQ(c->getParent(), b);
    EXPECT_TRUE(c->isRunning());
    c->addChild(b);  // would make a cycle: refused
    EXPECT_EQ(b->getParent(), scene);
    b->removeChildByTag(42);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

// Displayed opacity is the product of the levels: 128 * 128 / 255 is about 64. The child's own
// colour was left alone and acts as white, so the parent's colour shows through unchanged.
TEST_F(NodeTreeTest, OpacityAndColourCascadeThroughForwardingNodes) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Cascading affects what is displayed; the child's own opacity stays as it was set.
    EXPECT_EQ(child->getOpacity(), 128);

    // A colour layer's opacity is its fill; its children stay opaque.
    LayerColor* dim = LayerColor::create({0, 0, 0, 150});
    scene->addChild(dim);
    Node* onTop = Node::create();
    dim->addChild(onTop);
    EXPECT_EQ(onTop->getDisplayedOpacity(), 255);
    EXPECT_EQ(dim->getFillColor(), (Color4B{0, 0, 0, 150}));
    EXPECT_EQ(dim->getContentSize(), (Size{320, 480}));
}

class TouchLayer : public Layer {
  public:
    // The comma operator counts the touch first and then returns true.
    bool onTouchBegan(Touch*) override { return ++began, true; }
    int began = 0;
};

TEST_F(NodeTreeTest, TouchEnabledLayerListensOnlyWhileInTheScene) {
    auto* layer = new TouchLayer();
    layer->autorelease();
    // Enabling touches outside the scene does not register the layer yet; entering the scene does,
    // and leaving it undoes it.
    layer->setTouchEnabled(true);
    auto* touches = Director::getInstance()->getTouchDispatcher();
    EXPECT_FALSE(touches->hasDelegate(layer));
    scene->addChild(layer);
    EXPECT_TRUE(touches->hasDelegate(layer));
    touches->touchesBegan({{1, {0, 0}}});
    touches->touchesEnded({{1, {0, 0}}});
    EXPECT_EQ(layer->began, 1);
    // No frame has run since the autorelease, so the pool's reference keeps the layer alive
    // through this removal.
    layer->removeFromParent();
    EXPECT_FALSE(touches->hasDelegate(layer));
}

TEST_F(NodeTreeTest, SceneChangesWaitForTheNextFrame) {
    Node* old = addNode();
    Scene* next = Scene::create();
    // Takes effect in the next step, so until then the old scene and its nodes keep running.
    Director::getInstance()->replaceScene(next);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(old->isRunning());
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
}

// A node that takes another node out of the tree when it leaves (as a dialog closes its alerts).
class RemovesOnExit : public Node {
  public:
    explicit RemovesOnExit(Node* victim) : victim_(victim) {}
    // The victim goes first, while the parent is still walking its children. Clearing the pointer
    // keeps a second exit from using a node that may be gone.
    void onExit() override {
        if (victim_) victim_->removeFromParent();
        victim_ = nullptr;
        Node::onExit();
    }

  private:
    // Not an owning reference: the victim may be destroyed as soon as its parent lets go of it.
    Node* victim_;
};

// The remover is added before the victim, so when the parent leaves the scene the victim is
// removed while it is still ahead in the walk. A walk over bare pointers would then reach a
// destroyed node.
TEST_F(NodeTreeTest, AChildLeavingMayRemoveASiblingStillToBeWalked) {
    Node* parent = addNode();
    RefPtr<RemovesOnExit> remover;
    {
        AutoreleasePool inner;  // afterwards only the parent holds the victim
        Node* victim = Node::create();
        remover = new RemovesOnExit(victim);
        // `new` gives one reference and the RefPtr adds a second; dropping the first leaves the
        // RefPtr's, so the remover can still be checked at the end.
        remover->release();  // the RefPtr's reference is the only one
        parent->addChild(remover.get());
        parent->addChild(victim);
    }
    parent->removeFromParent();
    // The remover stays a child of the detached parent; the victim alone has left.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_FALSE(remover->isRunning());
}

}  // namespace
