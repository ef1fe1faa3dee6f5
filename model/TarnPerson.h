#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "model/JSONCoding.h"
#include "model/SaveJson.h"

class TarnShop;
class TarnPerson;
class TarnWorld;

enum PersonStatus : int32_t {
    PersonStatusArriving = 0,
    PersonStatusVisiting = 1,
    PersonStatusMovingIn = 3,
    PersonStatusResident = 4,
};

enum VIPType : int32_t {
    VIPTypeNone = 0,
    VIPTypeBuyAll = 1,
    VIPTypeFinishRestocking = 2,
    VIPTypeFinishConstruction = 3,
};

enum BodyPart : int32_t {
    BodyPartHead = 1,
    BodyPartHair = 2,
    BodyPartNoseMouth = 3,
    BodyPartBody = 4,
    BodyPartLeftArm = 6,
    BodyPartRightArm = 7,
    BodyPartLeftFoot = 8,
    BodyPartRightFoot = 9,
};

// The drawn side of a person: figure, lobby label and notification. The scene implements it and
// gives it to the world (TarnWorld::setPersonPresenter); the model only decides what is shown and when. A
// notification started through `showNotification` must end with `TarnPerson::moveInNotificationDone` once its
// animation has run.
class PersonPresenter {
  public:
    struct LobbyLabel {
        bool coinIcon = false;  // rich visitor: coin icon only
        std::string text;       // otherwise the tag text: "VIP" or the floor number
    };
    struct Notification {
        int32_t code = 0;
        bool coinIcon = false;   // code 1
        std::string text;        // "+N", "Moved In", "VIP" or empty
        int32_t buyerSlot = -1;  // codes 20..22 with an existing floor: slot shown in the bubble
        int32_t buyerShopID = -1;
    };

    virtual ~PersonPresenter() = default;
    // Creates the figure for the person (mirrored once) and returns it; the person keeps it.
    virtual engine::RefPtr<engine::Ref> createFigure(TarnPerson& person) = 0;
    virtual void refreshFigure(TarnPerson& person) = 0;
    virtual void startRandomWalk(TarnPerson& person) = 0;
    virtual void setFacingMirrored(TarnPerson& person) = 0;  // horizontal scale = -|scale x|
    virtual void setFacingNormal(TarnPerson&) {}             // horizontal scale = +|scale x|
    // Each returns the node it built; the person keeps it as moveInStatusBar.
    virtual engine::RefPtr<engine::Ref> showLobbyLabel(TarnPerson& person, const LobbyLabel& label) = 0;
    virtual engine::RefPtr<engine::Ref> showNotification(TarnPerson& person, const Notification& n) = 0;
    virtual void removeStatusBar(TarnPerson& person, engine::Ref* bar) = 0;
    virtual void setOpacity(TarnPerson& person, uint8_t opacity) = 0;
    // The person is being destroyed; its figure may outlive it in the scene and must let go of it.
    virtual void forgetPerson(TarnPerson&) {}
};

// One person of the tower: newcomer, resident, visitor, VIP, buyer or the player's avatar.
class TarnPerson : public engine::Ref, public JSONCoding {
  public:
    static constexpr int kSkillCount = 5;
    static constexpr int kImagePartCount = 12;
    using Skills = std::array<int32_t, kSkillCount>;
    using ImageParts = std::array<int32_t, kImagePartCount>;
    using AvatarSet = std::map<std::string, int32_t>;

    // A new person with the initial values, owned by the current autorelease pool.
    static TarnPerson* create();
    TarnPerson() = default;
    ~TarnPerson() override;

    // The world this person belongs to (not owned), set by the world when it takes the person in
    // and cleared when it lets go. Floors, coins and drawing are reached through it; without a
    // world there are no floors, coins go nowhere and nothing is drawn.
    TarnWorld* getWorld() const { return world_; }
    void setWorld(TarnWorld* world) { world_ = world; }
    // The world's presenter, or null.
    PersonPresenter* presenter() const;

    // Arrays are returned by reference for in-place writes. skills[i] belongs to genre i + 2.
    virtual Skills& getSkills() { return skills_; }
    virtual ImageParts& getImageParts() { return imageParts_; }
    virtual int64_t getPersonID() const { return personID_; }
    virtual void setPersonID(int64_t v) { personID_ = v; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual int32_t getHomeShopID() const { return homeShopID_; }
    virtual void setHomeShopID(int32_t v) { homeShopID_ = v; }
    virtual int32_t getWorkShopID() const { return workShopID_; }
    virtual void setWorkShopID(int32_t v) { workShopID_ = v; }
    virtual int32_t getVipType() const { return vipType_; }
    virtual void setVipType(int32_t v) { vipType_ = v; }
    virtual int32_t getDreamJobShopGenre() const { return dreamJobShopGenre_; }
    virtual void setDreamJobShopGenre(int32_t v) { dreamJobShopGenre_ = v; }
    virtual int32_t getDreamJobShopTypeInGenre() const { return dreamJobShopTypeInGenre_; }
    virtual void setDreamJobShopTypeInGenre(int32_t v) { dreamJobShopTypeInGenre_ = v; }
    virtual int32_t getTargetDoorNumber() const { return targetDoorNumber_; }
    virtual void setTargetDoorNumber(int32_t v) { targetDoorNumber_ = v; }
    virtual int32_t getSex() const { return sex_; }
    virtual void setSex(int32_t v) { sex_ = v; }
    virtual const AvatarSet& getPurchasedAvatars() const { return purchasedAvatars_; }
    virtual void setPurchasedAvatars(const AvatarSet& v) { purchasedAvatars_ = v; }
    // Figure and label container: opaque scene objects, retained while set.
    virtual engine::Ref* getAvatar() const { return avatar_.get(); }
    virtual void setAvatar(engine::Ref* v) { avatar_ = v; }
    virtual engine::Ref* getMoveInStatusBar() const { return moveInStatusBar_.get(); }
    virtual void setMoveInStatusBar(engine::Ref* v) { moveInStatusBar_ = v; }
    virtual bool getShowupAtWork() const { return showupAtWork_; }
    virtual void setShowupAtWork(bool v) { showupAtWork_ = v; }
    virtual int32_t getStatus() const { return status_; }
    virtual void setStatus(int32_t v) { status_ = v; }
    virtual int32_t getVisitShopID() const { return visitShopID_; }
    virtual void setVisitShopID(int32_t v) { visitShopID_ = v; }
    virtual int32_t getMoveInNotification() const { return moveInNotification_; }
    virtual void setMoveInNotification(int32_t v) { moveInNotification_ = v; }
    virtual int32_t getHiringJobRankValue() const { return hiringJobRankValue_; }
    virtual void setHiringJobRankValue(int32_t v) { hiringJobRankValue_ = v; }
    virtual bool getIsRichVisitor() const { return isRichVisitor_; }
    virtual void setIsRichVisitor(bool v) { isRichVisitor_ = v; }
    // The floor whose node the world has put the figure on, or -1 (lobby, car or nowhere).
    int32_t getFigureShopID() const { return figureShopID_; }
    void setFigureShopID(int32_t v) { figureShopID_ = v; }

    // Persistent fields only. Never fails (a node that is not an object leaves the initial
    // values); run-time fields are reset.
    bool initWithJson(const Doc& doc, const Node& object) override;
    void encodeWithJson(Writer& out) override;
    void encodeTo(Writer& out) const;

    // Own opacity, passed on to the figure and labels.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }

    bool isVIP() const { return vipType_ != VIPTypeNone; }
    TarnShop* getHomeShop() const;
    TarnShop* getWorkShop() const;
    bool doingDreamJob() const;
    bool isShopDreamJob(const TarnShop* shop) const;
    // The comparison behind both dream-job checks.
    bool isDreamJob(int32_t genre, int32_t typeInGenre) const {
        return genre == dreamJobShopGenre_ && typeInGenre == dreamJobShopTypeInGenre_;
    }

    // Image file of one part, or nothing for a value outside the part table.
    std::optional<std::string> imagePartName(int32_t part) const;
    void update2VIPAvatarImagesskinColor(int32_t avatarIndex, int32_t skinColour);
    // Costume keys are "<sex>_<avatarIndex>".
    static std::string avatarKey(int32_t avatarIndex, int32_t sex);
    bool isAvatarPurchasedavatarSex(int32_t avatarIndex, int32_t sex) const;
    void purchaseAvatarsex(int32_t avatarIndex, int32_t sex);

    // Scene side (through the presenter).
    void setUpSceneObjects(float layoutScale);
    float getLayoutScale() const { return layoutScale_; }
    void refreshAvatar();
    void prepare4Vehicle(bool boarding);
    // The figure faces right again (after the mirrored ride).
    void faceRight();
    void startRandomWalking();
    bool walkingStarted() const { return walkingStarted_; }
    void displayWaitingLabelInLobby();
    void startMoveInNotification();
    void moveInNotificationDone();

    // What the lobby label and notification show, and the coins a notification pays when it ends.
    PersonPresenter::LobbyLabel lobbyLabel() const;
    PersonPresenter::Notification notification() const;
    int32_t notificationCoins() const;

  private:
    friend class WorldSnapshot;  // copies the persistent fields for saving
    void resetRunTimeFields();

    TarnWorld* world_ = nullptr;
    // The presenter that built the figure: told when the person goes, even after its world has.
    PersonPresenter* figurePresenter_ = nullptr;
    bool walkingStarted_ = false;
    float layoutScale_ = 0;
    Skills skills_{};
    ImageParts imageParts_{};
    int64_t personID_ = -1;
    std::string name_ = "Pello Marsk";
    int32_t homeShopID_ = -1;
    int32_t workShopID_ = -1;
    int32_t vipType_ = VIPTypeNone;
    int32_t dreamJobShopGenre_ = -1;
    int32_t dreamJobShopTypeInGenre_ = -1;
    int32_t targetDoorNumber_ = -1;
    int32_t sex_ = 0;
    AvatarSet purchasedAvatars_;
    engine::RefPtr<engine::Ref> avatar_;
    engine::RefPtr<engine::Ref> moveInStatusBar_;
    bool showupAtWork_ = false;
    int32_t status_ = PersonStatusArriving;
    int32_t visitShopID_ = -1;
    int32_t moveInNotification_ = 0;
    int32_t hiringJobRankValue_ = 0;
    bool isRichVisitor_ = false;
    int32_t figureShopID_ = -1;
    uint8_t opacity_ = 255;
};
