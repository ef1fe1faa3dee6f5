/*
 * Holds one person's saved data and run-time state, and decides what is shown for them and when.
 * Loading copies known JSON members into fields and then resets run-time state; saving goes
 * through WorldSnapshot. Drawing, floors and coins are reached through the world pointer, so
 * without a world the presentation calls change only the person's own fields. The lobby label and
 * the notification share one status bar slot, and showing either replaces what was there. A
 * notification runs from startMoveInNotification to moveInNotificationDone, which removes the bar,
 * pays the coins and clears the code.
 */
#include "model/TarnPerson.h"

#include <cstdio>

#include "model/JsonRead.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/WorldSnapshot.h"
#include "engine/text/Translator.h"

namespace {
// The format must take exactly one int. Output longer than 63 characters would be cut, never
// overrun.
std::string format(const char* fmt, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}
}  // namespace

TarnPerson* TarnPerson::create() {
    return engine::makeAutoreleased<TarnPerson>();
}

TarnPerson::~TarnPerson() {
    if (world_) world_->forgetPerson(*this);
    // Uses the remembered presenter because world_ may already have been cleared while the figure
    // is still in the scene. That presenter must therefore outlive the persons whose figures it
    // built.
    if (avatar_ && figurePresenter_) figurePresenter_->forgetPerson(*this);
}

PersonPresenter* TarnPerson::presenter() const {
    return world_ ? world_->getPersonPresenter() : nullptr;
}

// ---- save file -------------------------------------------------------------------------------

bool TarnPerson::initWithJson(const Doc& doc, const Node& object) {
    if (JsonRead::isObject(object)) {
        for (uint32_t m = 0; m < object.count; ++m) {
            const std::string_view key = doc.key(object, m);
            const SaveJson::Value& v = doc.child(object, m);
            // A null member counts as absent, so the field keeps its present value; unknown keys
            // are passed over as well.
            if (JsonRead::isNull(v)) continue;
            if (key == "personID") {
                JsonRead::toInt64(v, personID_);
            } else if (key == "name") {
                JsonRead::toString(v, name_);
            } else if (key == "homeShopID") {
                JsonRead::toInt32(v, homeShopID_);
            } else if (key == "workShopID") {
                JsonRead::toInt32(v, workShopID_);
            } else if ((key == "skills" || key == "imageParts") && JsonRead::isArray(v)) {
                int32_t* slots = key == "skills" ? skills_.data() : imageParts_.data();
                const uint32_t size = key == "skills" ? kSkillCount : kImagePartCount;
                // Counts filled slots apart from array entries, so a null uses up no slot: [3,
                // null, 5] puts 3 in slot 0 and 5 in slot 1. Surplus entries are ignored, and
                // slots without an entry keep their values.
                uint32_t i = 0;
                for (uint32_t e = 0; e < v.count && i < size; ++e) {
                    const SaveJson::Value& item = doc.child(v, e);
                    if (JsonRead::isNull(item)) continue;  // skipped; a non-number keeps its slot's value
                    JsonRead::toInt32(item, slots[i]);
                    ++i;
                }
            } else if (key == "vipType") {
                JsonRead::toInt32(v, vipType_);
            } else if (key == "sex") {
                JsonRead::toInt32(v, sex_);
            } else if (key == "djShopGenre") {
                JsonRead::toInt32(v, dreamJobShopGenre_);
            } else if (key == "djShopType") {
                JsonRead::toInt32(v, dreamJobShopTypeInGenre_);
            } else if (key == "purchasedAvatars" && JsonRead::isArray(v)) {
                for (uint32_t e = 0; e < v.count; ++e) {
                    const SaveJson::Value& item = doc.child(v, e);
                    // Entries are added to the set already held. The key alone marks a purchase;
                    // the 1 is just a filler value.
                    if (item.type == SaveJson::Type::String) purchasedAvatars_[std::string(item.text)] = 1;
                }
            }
        }
    }
    resetRunTimeFields();
    return true;
}

void TarnPerson::encodeWithJson(Writer& out) {
    encodeTo(out);
}

void TarnPerson::encodeTo(Writer& out) const {
    WorldSnapshot::Person::of(*this).encode(out);
}

// Clears what belongs to a running visit, so a loaded person has no pending notification and can
// start walking again. Status and target door are not part of this reset.
void TarnPerson::resetRunTimeFields() {
    showupAtWork_ = false;
    moveInNotification_ = 0;
    visitShopID_ = -1;
    isRichVisitor_ = false;
    walkingStarted_ = false;
    figureShopID_ = -1;
}

// ---- model ---------------------------------------------------------------------------------

TarnShop* TarnPerson::getHomeShop() const {
    // Looked up by ID on each call, so the person never holds a shop pointer that could go stale.
    return world_ ? world_->shopFromID(homeShopID_) : nullptr;
}

TarnShop* TarnPerson::getWorkShop() const {
    return world_ ? world_->shopFromID(workShopID_) : nullptr;
}

// Body and both arms share slot 4 and both feet share slot 5, so they always match. Slot 0 goes
// into the head, body and limb names but not into hair or nose and mouth. For sex 0 with slots 0
// and 1 at 2 and 7, the head is "male_2_head_7.png". The longest result is 40 characters, well
// within the buffer.
std::optional<std::string> TarnPerson::imagePartName(int32_t part) const {
    const char* p = sex_ == 0 ? "male" : "female";
    const auto& P = imageParts_;
    char buf[96];
    switch (part) {
        case BodyPartHead:
            std::snprintf(buf, sizeof buf, "%s_%d_head_%d.png", p, P[0], P[1]);
            break;
        case BodyPartHair:
            std::snprintf(buf, sizeof buf, "%s_hair_%d.png", p, P[2]);
            break;
        case BodyPartNoseMouth:
            std::snprintf(buf, sizeof buf, "%s_nose_mouth_%d.png", p, P[3]);
            break;
        case BodyPartBody:
            std::snprintf(buf, sizeof buf, "%s_%d_body_%d.png", p, P[0], P[4]);
            break;
        case BodyPartLeftArm:
            std::snprintf(buf, sizeof buf, "%s_%d_larm_%d.png", p, P[0], P[4]);
            break;
        case BodyPartRightArm:
            std::snprintf(buf, sizeof buf, "%s_%d_rarm_%d.png", p, P[0], P[4]);
            break;
        case BodyPartLeftFoot:
            std::snprintf(buf, sizeof buf, "%s_%d_lfoot_%d.png", p, P[0], P[5]);
            break;
        case BodyPartRightFoot:
            std::snprintf(buf, sizeof buf, "%s_%d_rfoot_%d.png", p, P[0], P[5]);
            break;
        default:
            return std::nullopt;
    }
    return std::string(buf);
}

// A costume uses one number for all five part slots: index 31 with colour 2 gives
// "male_2_body_31.png" for sex 0. Only the numbers change here; refreshAvatar passes them on to an
// existing figure.
void TarnPerson::update2VIPAvatarImagesskinColor(int32_t avatarIndex, int32_t skinColour) {
    imageParts_[0] = skinColour;
    for (int i = 1; i <= 5; ++i) imageParts_[i] = avatarIndex;
}

std::string TarnPerson::avatarKey(int32_t avatarIndex, int32_t sex) {
    char buf[32];
    // Sex comes first in the key although it is the second argument: index 12 with sex 1 gives
    // "1_12". Loaded keys are stored as they stand, so changing this form would orphan saved
    // purchases.
    std::snprintf(buf, sizeof buf, "%d_%d", sex, avatarIndex);
    return buf;
}

bool TarnPerson::isAvatarPurchasedavatarSex(int32_t avatarIndex, int32_t sex) const {
    return purchasedAvatars_.count(avatarKey(avatarIndex, sex)) != 0;
}

void TarnPerson::purchaseAvatarsex(int32_t avatarIndex, int32_t sex) {
    purchasedAvatars_[avatarKey(avatarIndex, sex)] = 1;
}

// ---- presentation --------------------------------------------------------------------------

void TarnPerson::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    if (auto* p = presenter()) p->setOpacity(*this, opacity);
}

void TarnPerson::setUpSceneObjects(float layoutScale) {
    // Stored before createFigure, so the presenter can already read it from the person it is
    // given.
    layoutScale_ = layoutScale;
    if (auto* p = presenter()) {
        avatar_ = p->createFigure(*this);
        figurePresenter_ = p;
    }
}

void TarnPerson::refreshAvatar() {
    if (auto* p = presenter(); p && avatar_) p->refreshFigure(*this);
}

void TarnPerson::prepare4Vehicle(bool boarding) {
    auto* p = presenter();
    if (p) p->setFacingMirrored(*this);
    if (boarding && moveInStatusBar_) {
        if (p) p->removeStatusBar(*this, moveInStatusBar_.get());
        // Cleared even without a presenter, so no stale bar is handed to removeStatusBar later.
        moveInStatusBar_ = nullptr;
    }
}

void TarnPerson::faceRight() {
    if (auto* p = presenter()) p->setFacingNormal(*this);
}

void TarnPerson::startRandomWalking() {
    // Without a figure the flag stays false, so a call made after the figure exists can still
    // start the walk. Once started, further calls do nothing until a load resets the flag.
    if (walkingStarted_ || !avatar_) return;
    walkingStarted_ = true;
    if (auto* p = presenter()) p->startRandomWalk(*this);
    // The "Moved In" notice, code 2, is held back until the walk starts.
    if (moveInNotification_ == 2) startMoveInNotification();
}

PersonPresenter::LobbyLabel TarnPerson::lobbyLabel() const {
    PersonPresenter::LobbyLabel label;
    // The rich-visitor flag wins over VIP. Shown floor numbers are two above the door number, so
    // door 0 reads "2".
    if (isRichVisitor_) {
        label.coinIcon = true;
    } else {
        label.text = isVIP() ? engine::tr("VIP") : format("%d", targetDoorNumber_ + 2);
    }
    return label;
}

void TarnPerson::displayWaitingLabelInLobby() {
    if (auto* p = presenter()) {
        // The old bar has to go first: the assignment below drops the only pointer this person has
        // to it.
        if (moveInStatusBar_) p->removeStatusBar(*this, moveInStatusBar_.get());
        moveInStatusBar_ = p->showLobbyLabel(*this, lobbyLabel());
    }
}

// Only codes 1 and 2 pay. Door 4 gives 3 * (4 + 2) = 18 coins, or 180 for a rich visitor; door -1
// still gives 3 or 30. Results are held between 0 and INT32_MAX.
int32_t TarnPerson::notificationCoins() const {
    if (moveInNotification_ != 1 && moveInNotification_ != 2) return 0;
    // Computed in 64 bits: the door number comes from the save file's world and is not bounded.
    int64_t t = (isRichVisitor_ ? 30 : 3) * (static_cast<int64_t>(targetDoorNumber_) + 2);
    if (t < 0) return 0;
    if (t > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(t);
}

PersonPresenter::Notification TarnPerson::notification() const {
    PersonPresenter::Notification n;
    n.code = moveInNotification_;
    if (n.code == 1) {
        n.coinIcon = true;
        n.text = format("+%d", notificationCoins());
    } else if (n.code == 2) {
        n.text = engine::tr("Moved In");
    } else if (n.code == 3) {
        n.text = engine::tr("VIP");
    } else if (n.code >= 20 && n.code - 20 <= 2) {
        // Codes 20 to 22 stand for slots 0 to 2, so 21 gives slot 1. If the visited shop is not
        // found, slot and shop stay -1.
        if (world_ && world_->shopFromID(visitShopID_)) {
            n.buyerSlot = n.code - 20;
            n.buyerShopID = visitShopID_;
        }
    }
    return n;
}

void TarnPerson::startMoveInNotification() {
    if (auto* p = presenter()) {
        if (moveInStatusBar_) p->removeStatusBar(*this, moveInStatusBar_.get());
        moveInStatusBar_ = p->showNotification(*this, notification());
    }
}

void TarnPerson::moveInNotificationDone() {
    if (moveInStatusBar_) {
        if (auto* p = presenter()) p->removeStatusBar(*this, moveInStatusBar_.get());
        moveInStatusBar_ = nullptr;
    }
    // Must be read before the code is cleared below, since the amount depends on it. That clearing
    // also makes a second call pay nothing. Payment needs a world but no presenter or bar.
    int32_t coins = notificationCoins();
    if (coins > 0 && world_) world_->addCoin(coins);
    moveInNotification_ = 0;
}

bool TarnPerson::isShopDreamJob(const TarnShop* shop) const {
    // Genre and type must both match; no shop counts as no dream job, which also covers
    // doingDreamJob without a world.
    return shop && isDreamJob(shop->getShopGenre(), shop->getShopTypeInGenre());
}

bool TarnPerson::doingDreamJob() const {
    return isShopDreamJob(getWorkShop());
}
