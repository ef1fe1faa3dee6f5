/*
 * Builds a ranked list of people to hire and carries out the hire when a row is tapped.
 * splitResidents sorts the world's residents into an unemployed and an employed group, and the
 * table reads its rows from the two groups laid end to end. A tap goes through rowTapped, which
 * either assigns the person at once or asks first. The answer comes back through an OK callback
 * that fires the person from the old floor and then calls assignPersonToShop, which refreshes the
 * dialog's tabs. Taps work only after setInfoLayer has been called and the list's tag matches the
 * dialog's current page.
 */
#include "ui/UIPersonListView.h"

#include <algorithm>
#include <climits>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "ui/PageKit.h"
#include "ui/ShopInfoLayer.h"
#include "ui/UIPersonView.h"
#include "uikit/KitHost.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"

namespace {
constexpr engine::Color3B kBrown{98, 61, 34};
}

// The list is autoreleased, so the caller must retain it or add it to a parent. A null shop still
// yields a list, but one with no table and no labels.
UIPersonListView* UIPersonListView::create(engine::Size listSize, TarnShop* shop) {
    auto* list = new UIPersonListView();
    list->autorelease();
    list->initWithSizeAndShop(listSize, shop);
    return list;
}

// The table is reference-counted and can outlive this list if something else holds it. Clearing
// both links here keeps it from calling back into a destroyed object.
UIPersonListView::~UIPersonListView() {
    if (listView_) {
        listView_->setDataSource(nullptr);
        listView_->setDelegate(nullptr);
    }
}

void UIPersonListView::setListView(engine::TableView* view) {
    listView_ = view;
}

// The order matters: the groups are filled before the table exists, because the table calls back
// into this object for its row count and cells. The two labels come after the first reload, so
// callbacks that use them must cope with null.
bool UIPersonListView::initWithSizeAndShop(engine::Size listSize, TarnShop* shop) {
    shop_ = shop;
    listSize_ = listSize;
    const PageKit::Layout l = PageKit::layout();
    s_ = l.s;
    if (!shop) return false;
    const float W = listSize.width, H = listSize.height;

    // Hint, header and list sit lower than the tab row's bottom edge needs them to, so the hint
    // is not hidden behind the tabs: the list is 0.7 H tall, the header at 0.76 H, the hint above.
    engine::LabelTTF* hint = PageKit::boxLabel(engine::tr("TAP TO HIRE THE PERSON"), PageKit::kTitleFont,
                                               PageKit::fontSize(10, 15), {W, H * 1 / 10},
                                               engine::TextHAlignment::Left, {115, 167, 140});
    hint->setAnchorPoint({0, 0});
    // The box is W wide and anchored at its left edge, so half of the leftover window width
    // centres it: a window of 480 and a W of 400 give x = 40.
    hint->setPosition((l.win.width - W) / 2, H * 8.2f / 10);
    addChild(hint);

    splitResidents();

    engine::TableView* table = engine::TableView::create(this, {W, H * 7 / 10});
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setDelegate(this);
    addChild(table, 2);
    setListView(table);
    table->reloadData();

    if (TarnSpriteHolder* header = PageKit::picture("tableheader.png")) {
        header->setScale(0.65f);
        header->setPosition(W / 2, H * 7.6f / 10);
        addChild(header);
    }
    sectionLabel_ =
        PageKit::boxLabel(engine::tr("UNEMPLOYED"), PageKit::kDisplayFont, PageKit::fontSize(16, 16),
                          {W, H * 1.5f / 10}, engine::TextHAlignment::Left, kBrown);
    // With the anchor on the right edge the box runs from 0.05 W to 1.05 W, so its left-aligned
    // text starts 5% in. For W = 400 that is from 20 to 420.
    sectionLabel_->setAnchorPoint({1, 0});
    sectionLabel_->setPosition(W * 1.05f, H * 6.85f / 10);
    // Drawn above the table, which sits at z 2.
    addChild(sectionLabel_, 3);
    // The legend of the numbers on the right of the rows: each person's skill for this floor.
    skillLegend_ = PageKit::boxLabel(engine::tr("SKILL"), PageKit::kTitleFont, PageKit::fontSize(10, 13),
                                     {60 * s_, H * 1 / 10}, engine::TextHAlignment::Center, kBrown);
    // The same x as the colour square and the number that fillCell draws, so the caption stands
    // over its column. Move them together.
    skillLegend_->setPosition(248 * s_, H * 7.6f / 10);
    addChild(skillLegend_, 3);
    return true;
}

// Rebuilds both groups from nothing, so it can be run again after residents or jobs change.
// Without a world, or for a genre that has no skill, both groups stay empty and the table has no
// rows.
void UIPersonListView::splitResidents() {
    employedList_.clear();
    unemployedList_.clear();
    TarnWorld* world = shop_->getWorld();
    if (!world) return;
    // Skills are indexed from 0 while the genres that have one start at 2, so genre 4 reads skill
    // 2. The range check protects the index into getSkills() here and also in fillCell, which runs
    // only for people who passed through this loop.
    const int k = shop_->getShopGenre() - 2;
    if (k < 0 || k >= TarnPerson::kSkillCount) return;
    for (const auto& person : world->getResidents()) {
        // A newcomer still walking in from the car is offered once it has moved in: hired now, it
        // would work here while its figure and its move-in reward wait at home.
        if (person->getStatus() == PersonStatusMovingIn) continue;
        int32_t rank = person->getSkills()[k];
        const bool dreamsOfThis = person->isShopDreamJob(shop_.get());
        // An unemployed person can only gain from the dream job: a skill of 7 ranks 107 if this
        // floor is the dream job and 7 if not.
        if (person->getWorkShopID() == -1) {
            if (dreamsOfThis) rank += kDreamBonus;
            // The rank is stored on the person, not in this list, so ranking for another floor
            // overwrites it. The order here is settled by the sorts below and does not change with
            // it.
            person->setHiringJobRankValue(rank);
            // People who already work on this floor match neither branch and are left out, so
            // nobody can be hired twice for the same floor.
            unemployedList_.push_back(person);
        } else if (person->getWorkShopID() != shop_->getShopID()) {
            // At most one adjustment applies. With a skill of 7, someone who dreams of this floor
            // ranks 107, someone in an ordinary job elsewhere 7, and someone already in the dream
            // job elsewhere -93, which puts them near the end.
            if (dreamsOfThis)
                rank += kDreamBonus;
            else if (person->doingDreamJob())
                rank -= kDreamBonus;
            person->setHiringJobRankValue(rank);
            employedList_.push_back(person);
        }
    }
    auto byRank = [](const engine::RefPtr<TarnPerson>& a, const engine::RefPtr<TarnPerson>& b) {
        return comparePerson(a.get(), b.get());
    };
    std::sort(unemployedList_.begin(), unemployedList_.end(), byRank);
    std::sort(employedList_.begin(), employedList_.end(), byRank);
    // Three unemployed people give 2. With none it is -1, so row 0 already counts as employed.
    lastUnemployedRow_ = static_cast<int>(unemployedList_.size()) - 1;
}

// The comparison must stay strict: std::sort needs equal ranks to compare false both ways. People
// with equal ranks end up in no particular order.
bool UIPersonListView::comparePerson(const TarnPerson* a, const TarnPerson* b) {
    return a->getHiringJobRankValue() > b->getHiringJobRankValue();
}

// The pointers are borrowed. The groups hold the references, so a later splitResidents can leave
// the returned pointers dangling.
std::vector<TarnPerson*> UIPersonListView::candidates() const {
    std::vector<TarnPerson*> out;
    for (const auto& p : unemployedList_) out.push_back(p.get());
    for (const auto& p : employedList_) out.push_back(p.get());
    return out;
}

// Maps a table row onto the two groups. With 3 unemployed and 2 employed, row 4 becomes employed
// index 1, and row 5 becomes 2 and returns null. The subtraction cannot wrap, because smaller rows
// have already returned.
TarnPerson* UIPersonListView::personAtRow(unsigned row) const {
    if (row < unemployedList_.size()) return unemployedList_[row].get();
    row -= static_cast<unsigned>(unemployedList_.size());
    return row < employedList_.size() ? employedList_[row].get() : nullptr;
}

// Counts what splitResidents last collected. Reloading the table alone does not pick up new
// residents or changed jobs.
unsigned UIPersonListView::numberOfCellsInTableView(engine::TableView*) {
    lastUnemployedRow_ = static_cast<int>(unemployedList_.size()) - 1;
    return static_cast<unsigned>(unemployedList_.size() + employedList_.size());
}

engine::Size UIPersonListView::cellSizeForTable(engine::TableView*) {
    return {listSize_.width, 58 * s_};
}

engine::TableViewCell* UIPersonListView::tableCellAtIndex(engine::TableView* table, unsigned row) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A reused cell still holds the previous person's sprites and labels. They are removed first
    // because fillCell only adds children; otherwise two people would overlap in one row.
    cell->removeAllChildrenWithCleanup(true);
    if (TarnPerson* person = personAtRow(row)) fillCell(cell, person);
    return cell;
}

// Draws one row from scratch. Pictures are optional: when one can't be loaded, it is skipped
// together with anything placed on it, and the rest of the row still appears.
void UIPersonListView::fillCell(engine::TableViewCell* cell, TarnPerson* person) {
    const float s = s_;
    const float width = listSize_.width;
    const int g = shop_->getShopGenre();
    if (TarnSpriteHolder* line = PageKit::picture("line.png")) {
        line->setScaleX(0.68f);
        line->setScaleY(0.5f);
        line->setAnchorPoint({0.5f, 0});
        line->setPosition(width / 2, 3);
        cell->addChild(line);
    }
    if (TarnSpriteHolder* shadow = PageKit::picture("shadow.png")) {
        shadow->setScale(0.8f);
        shadow->setPosition(25 * s, 10 * s);
        cell->addChild(shadow);
    }
    AvatarSprite* portrait = AvatarSprite::create(person, true);
    portrait->setAnchorPoint({0, 0});
    portrait->setScale(0.78f);
    portrait->setPosition(23 * s, 32 * s);
    cell->addChild(portrait);
    engine::LabelTTF* name =
        PageKit::label(person->getName(), PageKit::kTitleFont, PageKit::fontSize(10, 15), kBrown);
    name->setAnchorPoint({0, 0});
    name->setPosition(50 * s, 38 * s - 3);
    cell->addChild(name);
    // The star tells whether the person's present job is the dream job. The BEST badge further
    // down answers another question, whether this floor would be.
    if (TarnSpriteHolder* star = PageKit::picture(person->doingDreamJob() ? "star.png" : "star_gray.png")) {
        star->setScale(0.7f);
        star->setPosition(60 * s, 20 * s);
        cell->addChild(star);
    }
    if (TarnSpriteHolder* dream = PageKit::picture("dreamjobbk.png")) {
        dream->setAnchorPoint({0, 0});
        dream->setScale(0.8f);  // leaves room for the BEST badge before the skill square
        dream->setPosition(80 * s, 10 * s);
        // An unknown genre and type pair gives no definition, and the label is then left blank.
        const ShopObjectDef* def = ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(
            person->getDreamJobShopGenre(), person->getDreamJobShopTypeInGenre());
        engine::LabelTTF* job =
            PageKit::boxLabel(def ? engine::tr(def->name) : std::string(), PageKit::kTitleFont,
                              PageKit::fontSize(10, 16), {125 * s, 20 * s}, engine::TextHAlignment::Center,
                              UIPersonView::colorForIndex(person->getDreamJobShopGenre() - 2));
        // The label is a child of the scaled picture, so it is placed in the picture's unscaled
        // size and shrinks with it: the box of 125 shows as 100 at a scale of 0.8.
        const engine::Size ds = dream->getContentSize();
        job->setPosition(ds.width / 2, ds.height / 2);
        dream->addChild(job);
        cell->addChild(dream);
    }
    // The square files are numbered from 1, so genre 2 uses colorRect_1.png.
    if (TarnSpriteHolder* rect = PageKit::picture(PageKit::format("colorRect_%d.png", g - 1))) {
        rect->setScale(0.6f);
        rect->setPosition(248 * s, 27 * s + 3);
        cell->addChild(rect);
    }
    // Shows the plain skill without the dream bonus, so a person ranked 107 reads 7 and can stand
    // above someone who reads 9.
    engine::LabelTTF* skill = PageKit::boxLabel(
        PageKit::format("%d", person->getSkills()[g - 2]), PageKit::kTitleFont, PageKit::fontSize(10, 18),
        {20 * s, 20 * s}, engine::TextHAlignment::Center, {255, 255, 255});
    skill->setPosition(248 * s, 27 * s + 3);  // on the colour square
    cell->addChild(skill);
    if (person->isShopDreamJob(shop_.get())) {
        if (TarnSpriteHolder* best = PageKit::picture("bestmatch.png")) {
            best->setAnchorPoint({0, 0});
            best->setScale(0.75f);
            best->setPosition(186 * s, 12 * s);
            engine::LabelTTF* text =
                PageKit::boxLabel(engine::tr("BEST"), PageKit::kDisplayFont, PageKit::fontSize(9, 9),
                                  {35 * s, 16 * s}, engine::TextHAlignment::Center, {200, 10, 10});
            text->setAnchorPoint({0, 0});
            text->setPosition(15 * s, 22 * s);
            best->addChild(text);
            cell->addChild(best);
        }
    }
}

void UIPersonListView::tableViewScrolledToRow(engine::TableView*, unsigned row) {
    // The label may not exist yet while the table is first loading. The row is cast to int because
    // lastUnemployedRow_ can be -1: in an unsigned comparison -1 would become the largest value
    // and row 0 would be labelled UNEMPLOYED.
    if (sectionLabel_)
        sectionLabel_->setString(static_cast<int>(row) > lastUnemployedRow_ ? engine::tr("EMPLOYED")
                                                                            : engine::tr("UNEMPLOYED"));
}

void UIPersonListView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // A negative index means the cell stands for no row, and casting it to unsigned would turn it
    // into a huge one.
    if (cell && cell->getIdx() >= 0) rowTapped(static_cast<unsigned>(cell->getIdx()));
}

void UIPersonListView::rowTapped(unsigned row) {
    // Hiring reloads tabs, which can remove this list from the dialog. The extra reference keeps
    // it alive until the call returns.
    engine::RefPtr<UIPersonListView> keep(this);
    // A tap counts only when this list is the page in view and no question is open, so a second
    // tap can't stack another alert on the first.
    if (!infoLayer_ || getTag() != infoLayer_->getCurrentViewIndexPage() + ShopInfoLayer::kPageTag ||
        alertPending_)
        return;
    TarnPerson* person = personAtRow(row);
    if (!person) return;
    TarnShop* work = person->getWorkShop();
    // Someone without a job leaves nothing behind, so the hire happens without a question.
    if (!work) {
        assignPersonToShop(person);
        return;
    }
    const int64_t n = work->cashNeeded2FinishRestockingProducts();
    TarnAlertView* alert = nullptr;
    // The alert is answered after this function has returned, so its block holds references to the
    // person and the list instead of bare pointers.
    engine::RefPtr<TarnPerson> who(person);
    if (n > 0) {
        alert = TarnAlertView::create(
            {25, 80, 427, 136},
            engine::textf(engine::tr("%1$s is stocking products in %2$s. Hurry and hire now?"),
                          person->getName(), engine::tr(work->getName())),
            engine::tr("NO"), engine::textf(engine::tr("x%1$lld  Hire"), static_cast<long long>(n)));
        // Returning before alertPending_ is set keeps the list usable when no alert could be made.
        if (!alert) return;
        alert->modifyActionButtonAsConsumeCash();
        alert->setOkBlock(TarnBlock::create(
            [keep, who](engine::Ref*) { keep->alertViewOkCallBackWithNeededCash(who.get()); }));
    } else {
        alert = TarnAlertView::create({25, 80, 427, 136},
                                      engine::textf(engine::tr("%1$s is working in %2$s. Assign a new job?"),
                                                    person->getName(), engine::tr(work->getName())),
                                      engine::tr("NO"), engine::tr("YES"));
        if (!alert) return;
        alert->setOkBlock(
            TarnBlock::create([keep, who](engine::Ref*) { keep->alertViewOkCallBack(who.get()); }));
    }
    // The delegate call is what clears alertPending_, so it has to be connected before the alert
    // is shown.
    alert->setDelegate(this);
    alertPending_ = true;
    alert->showInView(KitHost::currentGameLayer());
}

// Either button ends the question, so the index is not looked at. If the flag stayed set,
// rowTapped would ignore every later tap.
void UIPersonListView::tarnAlertViewClickedButtonAtIndex(TarnAlertView*, int) {
    alertPending_ = false;
}

void UIPersonListView::alertViewOkCallBack(TarnPerson* person) {
    engine::RefPtr<UIPersonListView> keep(this);
    TarnWorld* world = shop_->getWorld();
    if (!world || !person) return;
    // The old job is given up before the new one is assigned.
    world->firePerson(person);
    assignPersonToShop(person);
}

void UIPersonListView::alertViewOkCallBackWithNeededCash(TarnPerson* person) {
    engine::RefPtr<UIPersonListView> keep(this);
    TarnWorld* world = shop_->getWorld();
    TarnShop* work = person ? person->getWorkShop() : nullptr;
    if (!world || !work) return;
    // The cost is read again, because restocking may have moved on while the question was open.
    // The amount charged can therefore differ from the one on the button.
    const int64_t n = work->cashNeeded2FinishRestockingProducts();
    // The amount is narrowed to 32 bits, where 4294967301 would turn into 5, so anything above
    // INT32_MAX is treated as not affordable. When payment fails the person keeps the old job and
    // the player is offered more bucks.
    if (n > INT32_MAX || !world->consumeCashreason(static_cast<int32_t>(n), "HireNow")) {
        PageKit::askForMoreBucks([keep] { keep->alertViewOKCallBackForBuyCash(); });
        return;
    }
    // The cash is spent by now, so the restocking it paid for is completed before the person
    // leaves that floor.
    work->finishAllProductInStatus(ProductStatusRestocking);
    world->firePerson(person);
    assignPersonToShop(person);
}

void UIPersonListView::alertViewOKCallBackForBuyCash() {
    if (!infoLayer_) return;
    // Set before the close, so the dialog already has the flag when it quits.
    infoLayer_->setShowCashBuyingOnQuit(true);
    infoLayer_->closeDialog(this);
}

void UIPersonListView::assignPersonToShop(TarnPerson* person) {
    engine::RefPtr<UIPersonListView> keep(this);
    TarnWorld* world = shop_->getWorld();
    // The assignment is made before infoLayer_ is tested, so without a dialog the person is still
    // hired and only the refresh is skipped. A refused assignment leaves the tabs as they are.
    if (!world || !world->assignJob2PersoninShopdisplayNow(person, shop_.get(), true) || !infoLayer_) return;
    engine::RefPtr<ShopInfoLayer> dialog(infoLayer_);
    // The worker count after the hire is used as the new worker's tab. Hiring from tab 3 on a
    // floor that had one worker gives c = 2: tabs 2 and 3 are reloaded and the dialog scrolls to
    // 2. When the list was already on tab c, one reload is enough.
    const int c = static_cast<int>(shop_->getWorkers().size());
    // Read before the first reload, which may replace this list.
    const int t = getTag() - ShopInfoLayer::kPageTag;
    dialog->reloadPersonTab(c);
    if (t != c) {
        dialog->reloadPersonTab(t);
        dialog->scroll2Tab(c);
    }
}
