// The scene's record of which node draws which person: a new figure takes over from the old one,
// and the entry goes with the person or with the node, so no lookup reaches a dead object.
#include "scene/FigureRegistry.h"
#include "tests/scene/figure_fixture.h"

namespace figuretest {
namespace {

FigureRegistry& figures() {
    return PersonFigurePresenter::instance().figures();
}

TEST_F(FigureTest, ANewFigureReplacesTheOldOneWhichForgetsThePerson) {
    TarnPerson* p = resident();
    engine::RefPtr<PersonNode> old(nodeOf(p));
    ASSERT_TRUE(old);
    EXPECT_EQ(old.get(), p->getAvatar());

    p->setUpSceneObjects(1);
    PersonNode* now = nodeOf(p);
    ASSERT_TRUE(now);
    EXPECT_NE(now, old.get());
    EXPECT_EQ(figureOf(p), now->getFigure());
    EXPECT_EQ(old->getPerson(), nullptr);

    old = nullptr;  // the old node dies; the person's entry stays the new node
    EXPECT_EQ(nodeOf(p), now);
}

TEST_F(FigureTest, TheEntryGoesWithThePersonOrWithItsNode) {
    const size_t before = figures().size();
    {
        auto person = newPerson();
        person->setUpSceneObjects(1);
        engine::RefPtr<PersonNode> node(nodeOf(person.get()));
        ASSERT_TRUE(node);
        EXPECT_EQ(figures().size(), before + 1);
        person = nullptr;  // the person dies while its node is still on a floor
        EXPECT_EQ(figures().size(), before);
        EXPECT_EQ(node->getPerson(), nullptr);
    }

    TarnPerson* p = resident();
    EXPECT_EQ(figures().size(), before + 1);
    nodeOf(p)->removeFromParent();
    p->setAvatar(nullptr);  // the node dies while the person lives on
    frames(1);              // its last autoreleased reference goes
    EXPECT_EQ(figures().size(), before);
    EXPECT_EQ(nodeOf(p), nullptr);
    EXPECT_EQ(figureOf(p), nullptr);
}

TEST_F(FigureTest, APersonThatDiedUnheardLeavesNothingToItsSuccessor) {
    auto person = newPerson();
    // A node made and registered behind the presenter's back: no one hears the person go.
    engine::RefPtr<PersonNode> node(PersonNode::create(person.get()));
    figures().add(*person, node.get());
    person->setAvatar(node.get());
    ASSERT_EQ(nodeOf(person.get()), node.get());
    person = nullptr;

    // A newcomer without a figure has no node, also when it reuses the dead person's memory
    // (the usual allocator hands the same block out again; the sanitizer's does not).
    auto next = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    EXPECT_EQ(nodeOf(next.get()), nullptr);
}

}  // namespace
}  // namespace figuretest
