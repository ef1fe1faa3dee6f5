// The alert box as drawn: the mascot stands inside the frame, clear of the message and of both
// buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/widgets/Menu.h"
#include "engine/nodes/LabelTTF.h"
#include "tests/uikit/kit_fixture.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnSpriteHolder.h"

using namespace engine;

namespace {

// A node's box in the space of one of its ancestors.
Rect inParent(const Node* node, const Node* ancestor) {
    const Rect b = node->getBoundingBox();
    const Node* p = node->getParent();
    const Vec2 lo = ancestor->convertToNodeSpace(p->convertToWorldSpace({b.getMinX(), b.getMinY()}));
    const Vec2 hi = ancestor->convertToNodeSpace(p->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

// The first item of a button menu.
Node* findChildItem(Menu* menu) {
    return menu && !menu->getChildren().empty() ? menu->getChildren()[0] : nullptr;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

using AlertLayout = kittest::KitTest;

TEST_F(AlertLayout, MascotStandsInsideTheFrameClearOfTextAndButtons) {
    TarnAlertView* alert = TarnAlertView::create({25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?",
                                                 std::string("NO"), "YES");
    alert->showInView(game);
    TarnSpriteHolder* box = alert->getBackground();
    ASSERT_NE(alert->getMascot(), nullptr);
    const Rect mascot = inParent(alert->getMascot(), box);
    const Size frame = box->getContentSize();
    EXPECT_GE(mascot.getMinX(), TarnAlertView::kFrameInset);
    EXPECT_GE(mascot.getMinY(), TarnAlertView::kFrameInset);
    EXPECT_LE(mascot.getMaxY(), frame.height - TarnAlertView::kFrameInset);
    for (Menu* menu : {alert->getCancelMenu(), alert->getActionMenu()}) {
        const Rect button = inParent(menu->getChildren().at(0), box);
        EXPECT_FALSE(overlap(mascot, button)) << "a button";
    }
    EXPECT_LE(mascot.getMaxX(), inParent(alert->getMessageLabel(), box).getMinX()) << "the message";
    alert->dismissAlert();
}

}  // namespace

namespace {

// The buttons: a lone one in the middle of the box, a pair left and right; the frame's ledge
// behind them spans the box's width, so nothing beneath shows in the gap and it reads as the box.
TEST_F(AlertLayout, ButtonsSitOnABandAndALoneOneIsCentred) {
    for (const bool withCancel : {false, true}) {
        SCOPED_TRACE(withCancel);
        TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, "Coin purchase succeeded.",
                                  withCancel ? std::optional<std::string>("NO") : std::nullopt, "OK");
        alert->showInView(game);
        TarnSpriteHolder* box = alert->getBackground();
        const Rect action = inParent(findChildItem(alert->getActionMenu()), box);
        ASSERT_NE(alert->getButtonBand(), nullptr);
        const Rect band = inParent(alert->getButtonBand(), box);
        if (!withCancel) {
            EXPECT_NEAR(action.getMidX(), box->getContentSize().width / 2, 0.5f);
        } else {
            const Rect cancel = inParent(findChildItem(alert->getCancelMenu()), box);
            EXPECT_LE(band.getMinX(), cancel.getMaxX());
            EXPECT_GE(band.getMaxX(), action.getMinX());
            EXPECT_LT(band.getMinY(), cancel.getMidY());
        }
        EXPECT_LT(band.getMinY(), action.getMidY());
        EXPECT_GT(band.getMaxY(), action.getMidY());
        // The frame goes on around the buttons: as wide as the box, starting over its lower border
        // (so the box's bottom line does not cross it) and below the box's light inside.
        EXPECT_NEAR(band.getMinX(), 0, 0.5f);
        EXPECT_NEAR(band.getMaxX(), box->getContentSize().width, 0.5f);
        EXPECT_GE(band.getMaxY(), 3) << "over the box's bottom outline";
        EXPECT_LE(band.getMaxY(), TarnAlertView::kFrameInset) << "off the box's light inside";
        // Drawn over the box, under the buttons.
        EXPECT_GE(alert->getButtonBand()->getLocalZOrder(), 0);
        EXPECT_LT(alert->getButtonBand()->getLocalZOrder(), alert->getActionMenu()->getLocalZOrder());
        alert->dismissAlert();
    }
}

}  // namespace
