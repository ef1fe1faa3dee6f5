#pragma once

// The tower scene headless with the dialog factory installed and a host that keeps the open-dialog
// count and shows alerts on the tower's layer. Floors open their dialog by a real tap; buttons,
// tabs, rows and alert buttons are pressed at their screen points.
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "model/StoreBridge.h"
#include "model/TarnGenerator.h"
#include "tests/scene/TowerSceneFixture.h"
#include "ui/ShopInfoLayer.h"
#include "ui/TowerDialogFactory.h"
#include "ui/kit/KitHost.h"
#include "ui/kit/TarnAlertView.h"

namespace uitest {

struct DialogHost : KitHost {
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

// A label showing `text` anywhere below `root`, or null.
inline engine::LabelTTF* findLabel(engine::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<engine::LabelTTF*>(root); l && l->getString() == text) return l;
    for (engine::Node* c : root->getChildren())
        if (auto* found = findLabel(c, text)) return found;
    return nullptr;
}

template <typename T>
T* findChild(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* c : root->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

class FloorDialogTest : public TowerSceneTest {
  protected:
    FloorDialogTest() {
        TowerDialogFactory::install();
        KitHost::set(&host);
    }
    ~FloorDialogTest() override {
        engine::Director::getInstance()->reset();
        KitHost::set(nullptr);
        DialogFactory::set(nullptr);
    }

    static void setBucks(int32_t n) {
        const int32_t now = StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency);
        if (now > n) StoreBridge::removeCurrencyAmount(StoreBridge::kBucksCurrency, now - n);
        if (now < n) StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, n - now);
    }
    static int32_t bucks() { return StoreBridge::getCurrencyBalance(StoreBridge::kBucksCurrency); }

    // A resident of `home` with these skills and dream job (genre, type).
    static TarnPerson* resident(TarnWorld* world, TarnShop* home, const std::string& name,
                                TarnPerson::Skills skills, int32_t dreamGenre = ShopGenreApartment,
                                int32_t dreamType = 0) {
        TarnPerson* p = TarnPerson::create();
        p->setName(name);
        p->getSkills() = skills;
        p->setDreamJobShopGenre(dreamGenre);
        p->setDreamJobShopTypeInGenre(dreamType);
        TarnGenerator::randomImagePartssex(p->getImageParts(), 0);
        EXPECT_TRUE(world->movePersontoHome(p, home));
        return p;
    }
    static void employ(TarnPerson* p, TarnShop* work) {
        p->setWorkShopID(work->getShopID());
        work->getWorkers().push_back(static_cast<int32_t>(p->getPersonID()));
    }

    // The scene on `world`, ticked once so every floor shows its status.
    GameLayer* show(TarnWorld* world) {
        game = layerOn(world);
        host.layer = game;
        seconds(1);
        return game;
    }
    engine::Vec2 floorPoint(int index) const {
        return game->viewAtIndex(index)->convertToWorldSpace({127, 60});
    }
    void tapFloor(int index) { tap(floorPoint(index)); }

    // The dialog on the tower, or null.
    ShopInfoLayer* dialog() const { return findChild<ShopInfoLayer>(game); }
    ShopInfoLayer* openFloor(int index) {
        tapFloor(index);
        frames(10);
        return dialog();
    }
    TarnAlertView* alert() const {
        for (engine::Node* c : game->getChildren())
            if (auto* a = dynamic_cast<TarnAlertView*>(c); a && !a->isDismissed()) return a;
        return nullptr;
    }

    // The middle of a node on the screen.
    static engine::Vec2 centreOf(engine::Node* n) {
        const engine::Size sz = n->getContentSize();
        return n->convertToWorldSpace({sz.width / 2, sz.height / 2});
    }
    // Presses the only item of a menu at its screen point.
    void press(engine::Menu* menu) {
        ASSERT_NE(menu, nullptr);
        auto* item = findChild<engine::MenuItem>(menu);
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
    }
    void pressTab(int index) {
        press(dialog()->getTabMenu(index));
        frames(40);
    }
    void pressAlertAction() {
        ASSERT_NE(alert(), nullptr);
        press(alert()->getActionMenu());
        frames(20);
    }
    void pressAlertCancel() {
        ASSERT_NE(alert(), nullptr);
        press(alert()->getCancelMenu());
        frames(20);
    }
    // Taps row `row` of a list view (it must be in view).
    void tapRow(engine::TableView* table, unsigned row) {
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " in view";
        const engine::Size cs = table->getDataSource()->cellSizeForTable(table);
        tap(cell->convertToWorldSpace({cs.width / 2, cs.height / 2}));
    }

    DialogHost host;
    GameLayer* game = nullptr;
};

}  // namespace uitest
