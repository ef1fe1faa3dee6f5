// Screens of the floor dialog for looking at by eye: every tab of an apartment and of a shop with
// full and empty slots, the hiring list and the bucks alerts. Run with
// --gtest_also_run_disabled_tests; the PNGs go to the test temporary directory.
#include <cstdio>

#include "engine/render/Renderer.h"
#include "tests/ui/floor_dialog_fixture.h"
#include "tests/support/GalleryShot.h"
#include "ui/UIEmptyView.h"
#include "ui/UIPersonView.h"
#include "ui/UIShopView.h"

namespace uitest {
namespace {

// A small town with fixed residents and jobs is built, the floor dialog is opened on an apartment
// and then on a shop, and an image is saved at each stop. The images are not compared with
// anything; the assertions only make sure that a dialog is there to be shown. The steps build on
// each other: product states, shop level and bucks set for one shot stay in force for the
// following ones, so moving a step changes later pictures.
class DialogGallery : public FloorDialogTest {
  protected:
    void shot(const std::string& name) {
        // The wait lets a dialog, tab or alert that was just opened come to rest before the
        // picture is taken.
        frames(40);
        galleryShot("floordlg-" + name);
    }
    TarnWorld* town() {
        TarnWorld* world = tower(5);
        TarnShop* home = world->getShops()[0].get();
        TarnShop* diner = world->getShops()[1].get();
        TarnShop* flat = world->getShops()[2].get();
        // Ada's last two arguments match the diner's genre and type, so her job there is the dream
        // job. Cleo wishes for the same one but stays without work, which leaves her for the
        // hiring list.
        a = resident(world, home, "Ada Quill", {1, 2, 3, 5, 1}, diner->getShopGenre(),
                     diner->getShopTypeInGenre());
        b = resident(world, home, "Bartholomew Longname", {4, 1, 1, 2, 3});
        c = resident(world, flat, "Cleo Park", {2, 2, 2, 3, 2}, diner->getShopGenre(),
                     diner->getShopTypeInGenre());
        resident(world, flat, "Dov Ren", {5, 5, 1, 1, 1});
        employ(resident(world, flat, "Eve Moss", {1, 1, 1, 4, 1}), world->getShops()[4].get());
        // The order of hiring decides the tabs: Ada comes on tab 1, Bartholomew on tab 2, and tab
        // 3 stays vacant.
        employ(a, diner);
        employ(b, diner);
        return world;
    }
    TarnPerson *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DialogGallery, DISABLED_Screens) {
    setBucks(3);
    TarnWorld* world = town();
    TarnShop* diner = world->getShops()[1].get();
    diner->setShopLevel(2);
    diner->productAt(0)->setStatus(ProductStatusRestocking);
    // Started 600 before now, so the restocking is shown under way.
    diner->productAt(0)->setStartTime(clock.get() - 600);
    show(world);

    ASSERT_NE(openFloor(0), nullptr);
    shot("apartment-resident");
    pressTab(1);
    shot("apartment-resident2");
    // An apartment's residents start at tab 0, while a shop has its products there and its workers
    // from tab 1.
    pressTab(3);
    shot("apartment-vacant");
    dialog()->closeDialog(nullptr);
    frames(30);

    ASSERT_NE(openFloor(1), nullptr);
    shot("shop-products-restocking");
    pressTab(1);
    shot("shop-worker-dreamjob");
    pressTab(2);
    shot("shop-worker");
    press(dynamic_cast<UIPersonView*>(dialog()->getPage(2))->getLeaveMenu());
    shot("shop-fire-alert");
    // Cancel keeps the worker and clears the alert away, so the next tab can be pressed.
    pressAlertCancel();
    pressTab(3);
    shot("shop-vacant");
    press(dynamic_cast<UIEmptyView*>(dialog()->getPage(3))->getActionMenu());
    shot("shop-hiring-list");
    dialog()->closeDialog(nullptr);
    frames(30);

    diner->productAt(0)->setStatus(ProductStatusSelling);
    diner->productAt(0)->setStartTime(clock.get() - 100);
    // A sold product makes a tap on the floor collect, so the dialog is opened by a direct call
    // below.
    diner->productAt(1)->setStatus(ProductStatusSold);
    diner->setShopLevel(9);
    game->openShopInfo(*game->viewAtIndex(1));  // a tap would collect
    frames(10);
    ASSERT_NE(dialog(), nullptr);
    shot("shop-products-selling-top-level");
    // The 3 bucks from the start are taken away so that the move button brings up the alert.
    setBucks(0);
    press(dialog()->getMoveMenu());
    shot("shop-not-enough-bucks");
}

}  // namespace
}  // namespace uitest
