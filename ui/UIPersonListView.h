#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/TableViewDataSource.h"
#include "uikit/ContainerLayer.h"
#include "uikit/TarnAlertViewDelegate.h"

namespace engine {
class LabelTTF;
class TableView;
}  // namespace engine
class ShopInfoLayer;
class TarnPerson;
class TarnShop;

// The hiring list of a commercial floor: every resident who could work here, the unemployed
// first, each group ranked by skill for this floor's genre with the dream job counting 100 up
// (this floor) or down (already doing it elsewhere). A tap hires; a person working elsewhere is
// moved after a question, paying first to finish the old floor's restocking.
class UIPersonListView : public ContainerLayer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public TarnAlertViewDelegate {
  public:
    static constexpr int kDreamBonus = 100;

    static UIPersonListView* create(engine::Size listSize, TarnShop* shop);
    ~UIPersonListView() override;
    bool initWithSizeAndShop(engine::Size listSize, TarnShop* shop);

    void splitResidents();
    // Sort order: higher hiring rank first.
    static bool comparePerson(const TarnPerson* a, const TarnPerson* b);

    // List view.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned row) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableViewScrolledToRow(engine::TableView* table, unsigned row) override;
    // A tap on row `row` (what a touched cell runs).
    void rowTapped(unsigned row);

    void alertViewOkCallBack(TarnPerson* person);
    void alertViewOkCallBackWithNeededCash(TarnPerson* person);
    void alertViewOKCallBackForBuyCash();
    void assignPersonToShop(TarnPerson* person);
    void tarnAlertViewClickedButtonAtIndex(TarnAlertView* alert, int index) override;

    engine::LabelTTF* getSkillLegend() const { return skillLegend_; }
    engine::TableView* getListView() const { return listView_.get(); }
    void setListView(engine::TableView* view);
    ShopInfoLayer* getInfoLayer() const { return infoLayer_; }
    void setInfoLayer(ShopInfoLayer* layer) { infoLayer_ = layer; }
    // Candidates in the order of the rows.
    std::vector<TarnPerson*> candidates() const;
    engine::LabelTTF* getSectionLabel() const { return sectionLabel_; }
    bool isAlertPending() const { return alertPending_; }

  protected:
    UIPersonListView() = default;

  private:
    TarnPerson* personAtRow(unsigned row) const;
    void fillCell(engine::TableViewCell* cell, TarnPerson* person);

    engine::RefPtr<TarnShop> shop_;
    float s_ = 1;
    engine::Size listSize_;
    std::vector<engine::RefPtr<TarnPerson>> employedList_;
    std::vector<engine::RefPtr<TarnPerson>> unemployedList_;
    int lastUnemployedRow_ = -1;
    engine::LabelTTF* sectionLabel_ = nullptr;
    engine::LabelTTF* skillLegend_ = nullptr;
    engine::RefPtr<engine::TableView> listView_;
    bool alertPending_ = false;
    ShopInfoLayer* infoLayer_ = nullptr;
};
