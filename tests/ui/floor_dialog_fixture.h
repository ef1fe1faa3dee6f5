#pragma once

// The tower scene with the real dialogs: floors open their dialog by a real tap; tabs and rows are
// pressed at their screen points.
#include <string>
#include <vector>

#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "model/TarnGenerator.h"
#include "tests/support/TowerDialogTest.h"
#include "ui/ShopInfoLayer.h"

namespace uitest {

class FloorDialogTest : public TowerDialogTest {
  protected:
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
        p->setStatus(PersonStatusResident);  // moved in, as after its delivery
        return p;
    }
    static void employ(TarnPerson* p, TarnShop* work) {
        p->setWorkShopID(work->getShopID());
        work->getWorkers().push_back(static_cast<int32_t>(p->getPersonID()));
    }

    engine::Vec2 floorPoint(int index) const {
        return game->viewAtIndex(index)->convertToWorldSpace({127, 60});
    }
    void tapFloor(int index) { tap(floorPoint(index)); }

    // The dialog on the tower, or null.
    ShopInfoLayer* dialog() const { return TowerDialogTest::dialog<ShopInfoLayer>(); }
    ShopInfoLayer* openFloor(int index) {
        tapFloor(index);
        frames(10);
        return dialog();
    }
    void pressTab(int index) {
        press(dialog()->getTabMenu(index));
        frames(40);
    }
    // Taps row `row` of a list view (it must be in view).
    void tapRow(engine::TableView* table, unsigned row) {
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " in view";
        const engine::Size cs = table->getDataSource()->cellSizeForTable(table);
        tap(cell->convertToWorldSpace({cs.width / 2, cs.height / 2}));
    }
};

}  // namespace uitest
