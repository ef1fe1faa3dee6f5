/*
 * Lets the player choose a person's sex, look and name, working on copies until the page closes.
 * The strip holds candidate people: cell 0 is the person's own look, the cells after it are
 * costumes. reloadAvatarList builds them for the sex shown, scrollViewDidScroll tracks the cell
 * under the frame and switches the buttons, and chosen_ points at the candidate to be worn. Only
 * onClose writes sex, look and name to the person; a costume purchase is recorded on the person at
 * once.
 */
#include "ui/UICustomAvatarView.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/text/Translator.h"
#include "model/TarnGenerator.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/GameLayer.h"
#include "ui/AvatarPageHost.h"
#include "ui/CaretTextField.h"
#include "ui/TowerAccess.h"
#include "ui/UIAvatarScrollView.h"
#include "uikit/BrixButton.h"
#include "uikit/KitHost.h"
#include "uikit/SpriteWrapper.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnBlock.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

constexpr const char* kFont = "UbuntuTitling-Bold.ttf";
constexpr const char* kClick = "menu_click.wav";

TarnSpriteHolder* picture(const char* name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(name);
}

engine::LabelTTF* title(const std::string& text, float size) {
    return engine::LabelTTF::create(text, kFont, size);
}

// "x20 GET IT": the price, then the translated action (`pattern` holds both).
std::string priced(int32_t price, const char* pattern) {
    return engine::textf(engine::tr(pattern), price);
}

// The three shared-place buttons stand on their bottom centre.
engine::Menu* placeButton(engine::Menu* menu, engine::Vec2 at) {
    for (engine::Node* item : menu->getChildren()) item->setAnchorPoint({0.5f, 0});
    menu->setScale(0.84f);
    menu->setPosition(at);
    return menu;
}

// The plain look: skin colour 1, every style 1.
void plainLook(TarnPerson& p) {
    auto& parts = p.getImageParts();
    parts[0] = 1;
    for (int i = 1; i <= 5; ++i) parts[i] = 1;
}

}  // namespace

// Entry 0 belongs to cell 1, so callers index with cell - 1. The names are only marked for
// translation here and go through tr when shown, which lets them follow the language in use.
const std::array<const char*, UICustomAvatarView::kCostumes>& UICustomAvatarView::costumeNames(int32_t sex) {
    static const std::array<const char*, kCostumes> male = {
        engine::N_("King Bertow"), engine::N_("Viking Ranolf"), engine::N_("Knight Lancelot"),
        engine::N_("Chef Delicious"), engine::N_("Ninja Kesumo")};
    static const std::array<const char*, kCostumes> female = {
        engine::N_("Queen Elvane"), engine::N_("Flight Lady"), engine::N_("Viking Wenlo"),
        engine::N_("Bunny Bunny"), engine::N_("Ninja Yunara")};
    return sex == 0 ? male : female;
}

// Null without a person, since the whole page reads from and writes to one.
UICustomAvatarView* UICustomAvatarView::create(engine::Size size, engine::Vec2 origin, TarnPerson* person,
                                               AvatarPageHost* host, bool withOk) {
    if (!person) return nullptr;
    auto* page = new UICustomAvatarView();
    page->autorelease();
    return page->init(size, origin, person, host, withOk) ? page : nullptr;
}

// The strip keeps plain pointers to this page, as owner and as delegate, and another holder could
// let it live longer. After onClose scroll_ is null and there is nothing to undo.
UICustomAvatarView::~UICustomAvatarView() {
    if (scroll_) {
        scroll_->forgetPage();
        scroll_->setDelegate(nullptr);
    }
}

bool UICustomAvatarView::init(engine::Size size, engine::Vec2 origin, TarnPerson* person,
                              AvatarPageHost* host, bool withOk) {
    size_ = size;
    origin_ = origin;
    person_ = person;
    host_ = host;
    withOk_ = withOk;
    shownSex_ = person->getSex() != 0 ? 1 : 0;
    s_ = KitHost::shopScale();
    // Three cells fill the page's width: 282 gives cells of 94. The lower bound of 1 matters
    // because the scrolling code divides by this value.
    cellWidth_ = std::max(1, static_cast<int>(size.width) / 3);
    const float W = size.width, H = size.height, s = s_;
    // Font size of the button titles: 20 at scale 1, 30 at scale 2.
    const float b = (s - 1) * 10 + 20;

    // Three buttons share one place; at most one is shown.
    buyMenu_ = placeButton(
        BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
            title(priced(kCostumePrice, engine::N_("x%1$d GET IT")), b),
            title(priced(kCostumePrice, engine::N_("x%1$d GET IT")), b), {90, 25}, picture("hud_cash.png"),
            picture("hud_cash.png"), {20, 25}, picture("button_green_2.png"), picture("button_gray_2.png"),
            {this, &UICustomAvatarView::buyAvatarClicked}),
        at(0.4f * W, 0.1f * H));
    buyMenu_->setVisible(false);
    addChild(buyMenu_);
    randomMenu_ = placeButton(
        BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
            title(priced(kRandomPrice, engine::N_("x%1$d Random")), b),
            title(priced(kRandomPrice, engine::N_("x%1$d Random")), b), {90, 25}, picture("hud_coin_s.png"),
            picture("hud_coin_s.png"), {20, 25}, picture("button_yellow_2.png"), picture("button_gray_2.png"),
            {this, &UICustomAvatarView::randomAvatarClicked}),
        at(0.4f * W, 0.1f * H));
    addChild(randomMenu_);
    // One label for each state of the button, both kept so refreshUseButton can change the wording
    // later.
    useLabels_[0] = title(engine::tr("Use"), b);
    useLabels_[1] = title(engine::tr("Use"), b);
    useMenu_ = placeButton(engine::Menu::create({BrixButtonItem::buttonWithTitleTargetSelector(
                               useLabels_[0], useLabels_[1], {80, 25}, picture("button_yellow_2.png"),
                               picture("button_gray_2.png"), {this, &UICustomAvatarView::useAvatarClicked})}),
                           at(0.4f * W, 0.1f * H));
    useMenu_->setVisible(false);
    addChild(useMenu_);
    if (withOk_) {
        okMenu_ = BrixButton::buttonWithSpriteatPositionTargetSelector(
            picture("okbtn.png"), at(0.9f * W, 0.1f * H), {this, &UICustomAvatarView::okBtnClicked});
        addChild(okMenu_);
    }

    if (TarnSpriteHolder* plate = picture("namefield.png")) {
        plate->setPosition(at(0.3f * W, 0.88f * H));
        addChild(plate);
    }

    // Sex toggles: the selected picture marks the sex shown.
    auto toggle = [this](const char* normal, const char* selected) {
        // Index 0 is the plain picture and index 1 the selected one. With shownSex_ at 1 the
        // female toggle therefore starts at 1 and the male one at 0.
        return engine::MenuItemToggle::create({this, &UICustomAvatarView::changeSexItemTouched},
                                              {engine::MenuItemSprite::create(picture(normal)),
                                               engine::MenuItemSprite::create(picture(selected))});
    };
    femaleToggle_ = toggle("sexfemale_normal.png", "sexfemale_sel.png");
    maleToggle_ = toggle("sexmale_normal.png", "sexmale_sel.png");
    femaleToggle_->setPosition(0, 0);
    maleToggle_->setPosition(50, 0);
    femaleToggle_->setSelectedIndex(shownSex_);
    maleToggle_->setSelectedIndex(1 - shownSex_);
    sexMenu_ = engine::Menu::create({femaleToggle_, maleToggle_});
    sexMenu_->setPosition(at(0.72f * W, 0.883f * H));
    addChild(sexMenu_);

    // The strip: sideways only, never past its ends.
    scroll_ = UIAvatarScrollView::create({W, 120 * s}, this);
    scroll_->setDirection(engine::ScrollViewDirection::Horizontal);
    scroll_->setBounceable(false);
    scroll_->setPosition(at(0, 58 * s));
    scroll_->setDelegate(this);
    content_ = scroll_->getContainer();
    addChild(scroll_);
    // Animated scrolling runs as a move action on this hidden sprite, whose position stands for
    // the strip's offset; scroll2Offset and finishScrolling work through it.
    wrapper_ = SpriteWrapper::spriteWithScrollView(scroll_);
    wrapper_->setVisible(false);
    addChild(wrapper_);

    frame_ = picture("avatarsel.png");
    if (frame_) {
        frame_->setPosition(at(0.5f * W, 0.55f * H));
        addChild(frame_, 100);
    }
    // The costume's name sits in the frame under the portrait: below the strip the buttons take
    // all the room.
    costumeLabel_ = engine::LabelTTF::create("", kFont, (s - 1) * 10 + 14, {160 * s, 20 * s},
                                             engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    costumeLabel_->setColor({0, 0, 0});
    costumeLabel_->setPosition(at(0.5f * W, 58 * s + 29 * s));
    addChild(costumeLabel_, 101);

    // The name field comes last, so it hears every touch on the page before the menus take it.
    nameField_ = CaretTextField::textFieldWithPlaceHolder(person->getName(), kFont, (s - 1) * 12 + 16);
    nameField_->setAnchorPoint({0, 0});
    nameField_->setPosition(at(0.02f * W, 0.84f * H));
    nameField_->setDesignedSize({0.5f * W, 0.2f * H});
    nameField_->setColor({0, 0, 0});
    nameField_->setLimitNum(kNameLimit);
    nameField_->setString(person->getName());
    addChild(nameField_);

    reloadAvatarList(true);
    scrollViewDidScroll(scroll_);
    return true;
}

// Also null after onClose, which empties the list.
TarnPerson* UICustomAvatarView::getCandidate(int cell) const {
    return cell >= 0 && static_cast<size_t>(cell) < candidates_.size() ? candidates_[cell].get() : nullptr;
}

AvatarSprite* UICustomAvatarView::getPortrait(int cell) const {
    return cell >= 0 && cell < kCandidates ? portraits_[cell] : nullptr;
}

// Copies the whole set of parts, so later changes to one person's look don't reach the other.
void UICustomAvatarView::copyImagePartFrom(TarnPerson* from, TarnPerson* to) {
    if (from && to) to->getImageParts() = from->getImageParts();
}

// Rebuilds the candidates and their portraits for the sex shown, then scrolls to the costume worn,
// or to cell 0. Arrows and cell backs don't depend on the sex and are added on the first call
// only.
void UICustomAvatarView::reloadAvatarList(bool first) {
    if (closed_ || !scroll_) return;
    const float s = s_;
    const float cw = static_cast<float>(cellWidth_);
    // This part doubles as the costume mark: kCostumeBase + 3 means costume 3 is worn, and
    // anything below kCostumeBase + 1 is an ordinary look.
    const int32_t worn = person_->getImageParts()[4];
    const bool ownSex = shownSex_ == person_->getSex();

    candidates_.clear();
    content_->setContentSize({8 * cw, 120 * s});
    if (first) {
        // At each end of the strip an arrow pointing back towards the costumes: the one before
        // the first points right, the one after the last points left. A tap on one moves a cell.
        if (TarnSpriteHolder* front = picture("arrow_back2.png")) {
            front->setPosition(cw / 2, 65 * s);
            content_->addChild(front, 1, kArrowFrontTag);
        }
        if (TarnSpriteHolder* back = picture("arrow_front.png")) {
            back->setPosition(8 * cw - cw / 2, 65 * s);
            content_->addChild(back, 1, kArrowBackTag);
        }
    }

    for (int i = 0; i < kCandidates; ++i) {
        engine::RefPtr<TarnPerson> c(TarnPerson::create());
        c->setSex(shownSex_);
        if (i >= 1) {
            c->update2VIPAvatarImagesskinColor(kCostumeBase + i, 1);
            if (worn == kCostumeBase + i && ownSex) chosen_ = c;
        } else {
            // Cell 0 is the choice by default; a later turn of the loop replaces it if that
            // costume is worn. A person in a costume has no ordinary look to copy, and after a
            // switch to the other sex the own look doesn't fit, so both cases start from the plain
            // one.
            chosen_ = c;
            if (worn >= kCostumeBase + 1 || (!first && !ownSex))
                plainLook(*c);
            else
                copyImagePartFrom(person_.get(), c.get());
        }
        candidates_.push_back(c);

        // Column 0 holds an arrow, so candidate i sits in column i + 1. With cells of 94,
        // candidate 0 is centred at 141, the middle of a page 282 wide, and so lies under the
        // frame at offset 0.
        const engine::Vec2 centre{(i + 1.5f) * cw, std::floor(65 * s)};
        if (first) {
            if (TarnSpriteHolder* bk = picture("avatarbk.png")) {
                bk->setPosition(centre);
                content_->addChild(bk, 0, kCellTag + i);
            }
        } else if (portraits_[i]) {
            // The old portrait shows a candidate that has just been dropped from the list, so it
            // goes before the new one is added.
            portraits_[i]->removeFromParent();
        }
        portraits_[i] = AvatarSprite::create(c.get(), true);
        portraits_[i]->setPosition(centre);
        content_->addChild(portraits_[i], 2, kCellTag + i);
    }

    const int costume = worn - kCostumeBase;
    if (costume >= 1 && ownSex) {
        // Each cell further along moves the content one cell width left: costume 3 with cells of
        // 94 needs offset -282. The name is set only for numbers the name table covers.
        scroll2Offset({static_cast<float>(-costume) * cw, 0}, true);
        if (costume <= kCostumes) costumeLabel_->setString(engine::tr(costumeNames(shownSex_)[costume - 1]));
    } else {
        scroll2Offset({0, 0}, true);
    }
}

// Ownership is kept per costume and sex, so the same cell can be owned for one sex and still be
// for sale for the other.
bool UICustomAvatarView::ownsCostume(int cell) const {
    return person_->isAvatarPurchasedavatarSex(kCostumeBase + cell, shownSex_);
}

void UICustomAvatarView::showButtons(bool getIt, bool random, bool use) {
    buyMenu_->setVisible(getIt);
    randomMenu_->setVisible(random);
    useMenu_->setVisible(use);
}

// Works out the cell under the frame and updates buttons, name and choice when it changes. Passing
// over a costume that isn't worn leaves chosen_ alone, so looking at one is not choosing it.
void UICustomAvatarView::scrollViewDidScroll(engine::ScrollView*) {
    if (closed_ || !scroll_) return;
    const int offset = std::max(0, static_cast<int>(std::floor(-scroll_->getContentOffset().x)));
    // The 18 points make a cell count as reached slightly early: with cells of 94, offset 75 is
    // still cell 0 and 76 is already cell 1. The upper limit keeps the end of the strip on the
    // last costume.
    const int cell = std::min((offset + 18) / cellWidth_, kCostumes);
    // Movement within one cell changes nothing, which also keeps the buttons as a purchase left
    // them.
    if (cell == selectedCell_) return;
    selectedCell_ = cell;
    if (cell >= 1) {
        const bool owned = ownsCostume(cell);
        showButtons(!owned, false, owned);
        costumeLabel_->setString(engine::tr(costumeNames(shownSex_)[cell - 1]));
        // The costume worn stays chosen; a costume of the other sex is not the one worn.
        if (person_->getImageParts()[4] == kCostumeBase + cell && shownSex_ == person_->getSex())
            chosen_ = candidates_[cell];
    } else {
        showButtons(false, true, false);
        costumeLabel_->setString("");
        // Returning to cell 0 chooses the own look again, even if a costume was chosen before.
        chosen_ = candidates_[0];
    }
    refreshUseButton();
}

// The point is in the content's coordinates, so the column doesn't depend on the scroll offset.
// With cells of 94, x 300 is column 3, which is candidate 2, and the target offset is -188. A tap
// on the cell already in the frame does nothing.
void UICustomAvatarView::scrollViewInternalTapped(engine::Vec2 point) {
    if (closed_) return;
    const int c = static_cast<int>(std::floor(point.x / cellWidth_));
    if (c >= 1 && c <= kCandidates && c != selectedCell_ + 1) {
        scroll2Offset({static_cast<float>((1 - c) * cellWidth_), 0}, true);
    } else if (c == 0 || c == kCandidates + 1) {
        // An arrow: one cell on towards the costumes it points at.
        const int next = std::clamp(selectedCell_ + (c == 0 ? 1 : -1), 0, kCandidates - 1);
        scroll2Offset({static_cast<float>(-next * cellWidth_), 0}, true);
    }
}

// Snaps to the nearer cell. With cells of 94, a drag ending at 110 leaves 16, under half a cell,
// and goes back to -94; one ending at 150 leaves 56 and goes on to -188.
void UICustomAvatarView::scrollViewDidEndDragging() {
    if (closed_ || !scroll_) return;
    const int d = static_cast<int>(std::floor(-scroll_->getContentOffset().x));
    const int r = d % cellWidth_;
    const int x = r >= cellWidth_ / 2 ? r - d - cellWidth_ : r - d;
    scroll2Offset({static_cast<float>(x), 0}, true);
}

void UICustomAvatarView::scroll2Offset(engine::Vec2 point, bool animated) {
    if (!wrapper_) return;
    wrapper_->stopAllActions();
    // Stopping the sequence also drops the step that would have cleared this flag, so it is
    // cleared by hand.
    scrolling_ = false;
    if (!animated) {
        wrapper_->setPosition(point);
        return;
    }
    // The move has to start from the strip's present offset, not from where the last animation
    // left the sprite.
    wrapper_->setPosition({scroll_->getContentOffset().x, 0});  // pinned where it is
    scrollTarget_ = {point.x, 0};
    scrolling_ = true;
    wrapper_->runAction(engine::Sequence::create({engine::MoveTo::create(kScrollDuration, scrollTarget_),
                                                  engine::CallFunc::create([this] { scrolling_ = false; })}));
}

// Jumps to the end of a running move; without one it does nothing, and a strip at rest stays put.
void UICustomAvatarView::finishScrolling() {
    if (!scrolling_ || !wrapper_) return;
    wrapper_->stopAllActions();
    scrolling_ = false;
    wrapper_->setPosition(scrollTarget_);
}

// Payment comes before the choice and the purchase record, so a refused payment changes nothing
// and brings up the alert. The ownership check ahead of it keeps a costume from being paid for
// twice.
void UICustomAvatarView::buyAvatarClicked(engine::Ref*) {
    TowerAccess::playEffect(kClick);
    const int cell = selectedCell_;
    if (closed_ || cell < 1 || cell > kCostumes) return;
    if (ownsCostume(cell)) {  // bought before: wearing it costs nothing
        chosen_ = candidates_[cell];
        showButtons(false, false, true);
        return;
    }
    TarnWorld* world = TowerAccess::world();
    if (!world || !world->consumeCashreason(kCostumePrice, "PremiumAvatar")) {
        notEnoughBucks();
        return;
    }
    chosen_ = candidates_[cell];
    // Recorded with the candidate's sex, matching the sex shown that ownsCostume asks about.
    person_->purchaseAvatarsex(kCostumeBase + cell, chosen_->getSex());
    showButtons(false, false, true);
}

void UICustomAvatarView::notEnoughBucks() {
    TarnAlertView* alert =
        TarnAlertView::create({25, 80, 427, 136}, engine::tr("Not enough BUCKS. Get more BUCKS?"),
                              engine::tr("NO"), engine::tr("YES"));
    engine::Node* game = KitHost::currentGameLayer();
    if (!alert || !game) return;
    AvatarPageHost* host = host_;
    // The block holds the page so that it can still ask whether the page has closed. The host is a
    // plain pointer and is used only while the page is open.
    engine::RefPtr<UICustomAvatarView> keep(this);
    alert->setOkBlock(TarnBlock::create([host, keep](engine::Ref*) {
        if (!host || keep->isClosed()) return;
        // Set before closing, because the host acts on it as the dialog leaves.
        host->setShowCashBuyingOnQuit(true);
        host->closeDialog(nullptr);
    }));
    alert->showInView(game);
}

void UICustomAvatarView::randomAvatarClicked(engine::Ref*) {
    TowerAccess::playEffect(kClick);
    TarnWorld* world = TowerAccess::world();
    // The coins are taken by the last test, so nothing is charged when an earlier one fails.
    if (closed_ || candidates_.empty() || !world || !world->consumeCoin(kRandomPrice)) return;
    TarnPerson* own = candidates_[0].get();
    // Changes the candidate in cell 0, not the person; the new look is applied when the page
    // closes with that candidate chosen.
    TarnGenerator::randomImagePartssex(own->getImageParts(), own->getSex());
    if (portraits_[0]) portraits_[0]->refreshAvatar();
}

// Only marks the costume as chosen, and only if it is owned; the person changes in onClose.
void UICustomAvatarView::useAvatarClicked(engine::Ref*) {
    TowerAccess::playEffect(kClick);
    const int cell = selectedCell_;
    if (closed_ || cell < 1 || cell > kCostumes || !ownsCostume(cell)) return;
    chosen_ = candidates_[cell];
    refreshUseButton();
}

void UICustomAvatarView::refreshUseButton() {
    // The costume already chosen reads "In Use", as the car in use does in the car shop.
    const int cell = selectedCell_;
    const bool inUse =
        cell >= 1 && cell < static_cast<int>(candidates_.size()) && chosen_ == candidates_[cell];
    for (engine::LabelTTF* l : useLabels_)
        if (l) l->setString(inUse ? engine::tr("In Use") : engine::tr("Use"));
}

void UICustomAvatarView::okBtnClicked(engine::Ref*) {
    engine::RefPtr<UICustomAvatarView> keep(this);  // the tab reload removes the page
    TowerAccess::playEffect(kClick);
    if (closed_) return;
    // The edits must reach the person first, since the host rebuilds the tab from the person.
    onClose(nullptr);
    if (host_) host_->reloadPersonTab(personTab2Reload_);
}

void UICustomAvatarView::changeSexItemTouched(engine::Ref* sender) {
    if (closed_) return;
    // The touched toggle has switched already; the other one follows.
    engine::MenuItemToggle* other = sender == femaleToggle_ ? maleToggle_ : femaleToggle_;
    auto* touched =
        static_cast<engine::MenuItemToggle*>(sender == femaleToggle_ ? femaleToggle_ : maleToggle_);
    // The pair shows opposite states. Tapping the sex already selected turns its toggle to 0 and
    // the other to 1, so a tap on either one switches the sex.
    other->setSelectedIndex(1 - touched->getSelectedIndex());
    shownSex_ = 1 - static_cast<int32_t>(maleToggle_->getSelectedIndex());
    // Without this reset scrollViewDidScroll could find the same cell number and return before
    // updating the buttons, the name and the choice.
    selectedCell_ = -1;  // the cell under the frame now shows the other sex
    reloadAvatarList(false);
    scrollViewDidScroll(scroll_);
}

// Applies the edits once and empties the page; later calls return at once. Everything needed from
// the children and candidates, the name included, is read before they are removed.
void UICustomAvatarView::onClose(engine::Ref*) {
    if (closed_) return;
    engine::RefPtr<UICustomAvatarView> keep(this);
    nameField_->closeKeyboard();
    finishScrolling();  // a page closed mid-move keeps what it was moving to
    // At cell 0 the own look wins. On an unbought costume chosen_ still points at the earlier
    // choice, so that one is applied and not the costume in the frame.
    if (selectedCell_ == 0 || !chosen_) chosen_ = candidates_[0];
    TarnPerson* apply = chosen_.get();
    person_->setSex(apply->getSex());
    copyImagePartFrom(apply, person_.get());
    person_->refreshAvatar();
    person_->setName(nameField_->getString());
    // Set before the children go, so that callbacks arriving during the removal, or after it,
    // return early.
    closed_ = true;

    // Detached before removal, as the strip may be held elsewhere, for instance by its own
    // onTouchEnded.
    scroll_->forgetPage();
    scroll_->setDelegate(nullptr);
    removeAllChildrenWithCleanup(true);
    // These are plain pointers to children just removed, or references to candidates no longer
    // needed; clearing them leaves the getters and the destructor with null.
    portraits_ = {};
    candidates_.clear();
    chosen_ = nullptr;
    scroll_ = nullptr;
    content_ = nullptr;
    wrapper_ = nullptr;
    buyMenu_ = randomMenu_ = useMenu_ = okMenu_ = sexMenu_ = nullptr;
    useLabels_[0] = useLabels_[1] = nullptr;
    nameField_ = nullptr;
    femaleToggle_ = maleToggle_ = nullptr;
    frame_ = nullptr;
    costumeLabel_ = nullptr;
}
