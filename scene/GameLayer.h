#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollViewDelegate.h"
#include "model/WorldObserver.h"
#include "scene/ElevatorRide.h"
#include "scene/FloorHost.h"
#include "scene/IconBar.h"
#include "scene/LobbyQueueView.h"
#include "scene/ResidentFigures.h"
#include "scene/SaveSchedule.h"
#include "scene/TowerFlows.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

class CarView;
class HudLayer;
class HomeScrollView;
class ParallaxScrollNode;
class SaveNotice;
class ShopView;
class TarnPerson;
class TarnShop;
class TarnWorld;
class TowerKeys;
class TowerShopObserver;
class WorldLayer;
struct ShopObjectDef;

// The tower scene's main layer: owns the world, the scrolling tower with its floors and the sky,
// builds the scene's parts (the icon bar, the lobby queue, the elevator ride, the player's flows)
// and drives the game every frame (world tick about once a second, periodic save). The
// operations other code calls on the scene stay here and forward to the part that does them.
class GameLayer : public engine::Layer,
                  public engine::ScrollViewDelegate,
                  public WorldObserver,
                  public FloorHost {
  public:
    static constexpr float kWorldTickInterval = 1.0f;
    static constexpr int64_t kTicksPerSave = 120;
    static constexpr int kCullRadius = 3;  // floors shown above and below the centre floor
    // The failed-save notice draws over the dialogs (1) and alerts (10): it takes no taps and must
    // stay readable whatever is open.
    static constexpr int kSaveNoticeZ = 20;
    // Floors beyond the screen and the shown floors that keep their views; farther floors have
    // none (their state stays in the world, and a view made for them later shows it).
    static constexpr int kViewMargin = 3;

    // Where the world comes from and where it goes: the save file unless a test says otherwise.
    using WorldLoader = std::function<engine::RefPtr<TarnWorld>()>;
    using WorldSaver = std::function<bool(TarnWorld&)>;
    // What the scene tells the player once it is built (the start-up report), or "".
    using StartupNotice = std::function<std::string()>;

    // Why the last save failed, or "" (the notice at the top of the screen shows it).
    using SaveProblem = std::function<std::string()>;

    struct Options {
        TowerMetrics metrics;
        WorldLoader loader;           // null: the save file
        WorldSaver saver;             // null: the save file
        WorldSaver changeSaver;       // the save soon after a player action; null: `saver`
        SaveProblem saveProblem;      // null: saves never fail
        std::string saveFolder;       // named in the notice of a failed save
        StartupNotice startupNotice;  // null: nothing is told
        bool playMusic = true;
        float startScroll = 0;  // fraction of the scrollable height shown at start
    };

    // The save file, the application's metrics and the start-up report.
    static Options defaultOptions();
    // A new scene holding the shared layer (the existing layer's scene once there is one).
    static engine::Scene* scene();
    // Creates and builds the layer on first use and keeps it for the process.
    static GameLayer* sharedGameLayer();
    // The shared layer starts scrolled to this fraction of the tower (0 lobby, 1 roof) instead of
    // the lobby; for screenshots.
    static void setStartScroll(float fraction);
    // The shared layer if it has been made, else null (never creates it).
    static GameLayer* existingSharedGameLayer();
    // Makes the shared layer with these options (before the first sharedGameLayer call).
    static GameLayer* createShared(const Options& options);
    // Drops the shared layer (tests).
    static void purgeSharedGameLayer();
    // A layer that is not the shared one (tests, benchmarks).
    static GameLayer* create(const Options& options);
    ~GameLayer() override;

    // The per-frame tick.
    void update(float dt) override;
    // Entering the scene resumes every node; floors out of view are paused again.
    void onEnter() override;
    TarnWorld* getWorld() const override;
    virtual void setWorld(TarnWorld* world);
    virtual engine::Node* getLobby() const;
    bool init(const Options& options);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // World size and scrolling. Offsets are tower-layer heights at the bottom of the screen.
    void updateWorldSize(engine::Size size);
    // The tower's view over the screen's bottom safe area: see visibleHeight().
    void placeScrollView();
    void scrollWorld2Offset(engine::Vec2 point, bool animated);
    void setContentOffset(engine::Vec2 point, bool animated);
    engine::Vec2 getContentOffset() const;
    // Index of the floor at a tower-layer point, or -1.
    int32_t shopIndexFromLocation(engine::Vec2 p) const;
    // Shows the floors within three of the floor at the centre of the screen, hides the rest;
    // makes views for the floors on and near the screen and lets the others' views go.
    void updateShopsVisibilityAtOffset(engine::Vec2 p);
    // How much of the tower the screen shows above the home bar, in points of height: the
    // screen's height less the bottom of its safe area, from 480 on the designed screen up to the
    // tallest phone shape. The tower stands on the home bar's edge, so the HUD's bottom row keeps
    // to the ground as on a screen without one; below it the ground runs on to the screen's
    // edge. Culling and scrolling follow it.
    float visibleHeight() const { return windowSize_.height - safeArea_.bottom; }
    // Height on the screen of the ground line (the lobby's foot) while the tower rests on its
    // lobby: over the home bar, where there is one.
    float groundAtRest() const { return m_.baseHeight + safeArea_.bottom; }
    // The parts of the screen's edges kept clear of controls (a phone's notch and home bar).
    const engine::EdgeInsets& safeArea() const { return safeArea_; }
    // The screen changed its size or safe area: the tower view, the HUD, the controls and any
    // open dialog follow it; the tower keeps showing what it showed at the bottom of the screen.
    void screenChanged();

    // Icon bar: a row of icons at the bottom right, the first at the right edge.
    void showIconButtonInIconBar(engine::Node* icon) { iconBar_->show(icon); }
    void hideIconButtonFromIconBar(engine::Node* icon) { iconBar_->hide(icon); }
    void hideIconFadeOutDone(engine::Ref* icon) { iconBar_->fadeOutDone(icon); }
    const std::vector<engine::Node*>& getIconBar() const { return iconBar_->icons(); }

    void playEffect(const std::string& name) override;
    bool saveWorld();
    // Something the player did may have changed the world: it is written within about a second.
    void worldChanged();
    const SaveSchedule& saveSchedule() const { return saveSchedule_; }
    SaveNotice* getSaveNotice() const { return saveNotice_; }
    void updateHud();
    void updateNextShopPriceTag();
    void showSettingsAtPage(int32_t page);

    // Taps on the tower (tower-layer point), routed to the shaft, lobby, add-floor band or a floor.
    void gameWorldTapped(engine::Vec2 p) { flows_->gameWorldTapped(p); }
    void lobbyRectTapped(engine::Vec2 p) { flows_->lobbyRectTapped(p); }
    void addShopRectTapped(engine::Vec2 p) { flows_->addShopRectTapped(p); }
    void shopRectTapped(engine::Vec2 p, int32_t index) { flows_->shopRectTapped(p, index); }
    bool isFindingPerson() const { return flows_->isFindingPerson(); }

    // A floor just appended to the world joins the tower: its view, the taller tower, the roof
    // and the price of the next floor.
    void updateGameWithNewShop(TarnShop* shop);
    // Special floors on offer and their purchase (the flows do them).
    int32_t getShop4SaleCount() const { return flows_->getShop4SaleCount(); }
    const ShopObjectDef* getShop4SaleAtOrder(int32_t order) const {
        return flows_->getShop4SaleAtOrder(order);
    }
    void showShopPromotionPage(const ShopObjectDef* row) { flows_->showShopPromotionPage(row); }
    void purchaseSpecialShop(engine::Ref* wrapper) { flows_->purchaseSpecialShop(wrapper); }
    void handleShopPromotion() { flows_->handleShopPromotion(); }

    // Ride and test drive hooks used by the car and the tick (the ride does them).
    void showTaxiNotification() { ride_->showTaxiNotification(); }
    void startTaxi(engine::Ref* sender) { ride_->startTaxi(sender); }
    // The ride's up, down and close buttons (the ride drives them).
    void driveTaxiForwardPressed(engine::Ref* sender) { ride_->driveTaxiForwardPressed(sender); }
    void driveTaxiForwardReleased(engine::Ref* sender) { ride_->driveTaxiForwardReleased(sender); }
    void driveTaxiBackPressed(engine::Ref* sender) { ride_->driveTaxiBackPressed(sender); }
    void driveTaxiBackReleased(engine::Ref* sender) { ride_->driveTaxiBackReleased(sender); }
    void closeTaxiClicked(engine::Ref* sender) { ride_->closeTaxiClicked(sender); }
    void updateTransport(float dt) { ride_->updateTransport(dt); }
    void endTestDriving() { ride_->endTestDriving(); }
    void startTestDriving(int32_t grade) { ride_->startTestDriving(grade); }
    void elevatorStoppedAtIndex(int32_t index) { ride_->elevatorStoppedAtIndex(index); }
    void endTaxi(int32_t index) { ride_->endTaxi(index); }
    // The floor dialog closed asking to move `shop`: the ride's buttons move it until closed.
    void startMovingShop(TarnShop* shop) { ride_->startMovingShop(shop); }
    // The car's node in the tower layer, or null before the car is built.
    engine::Node* getCarNode() const;
    // Icon actions (the flows do them).
    void gotoNextTodoShop(engine::Ref* sender) { flows_->gotoNextTodoShop(sender); }
    void chooseFindResidentOrNot(engine::Ref* sender) { flows_->chooseFindResidentOrNot(sender); }
    void showMoreGameImp(engine::Ref* sender) { flows_->showMoreGameImp(sender); }
    void cancelFindResidentTask(engine::Ref* sender) { flows_->cancelFindResidentTask(sender); }

    // Shows a resident's figure on a floor (its home or work floor); the world decides.
    void displayResidentinShop(TarnPerson* person, TarnShop* shop);
    // End of a delivered visitor's walk out (a walk keeps the layer as its target).
    void visitorReachedDoor(engine::Ref* person);
    // Builds the views of all floors, residents and the car in the tower layer.
    void setUpSceneObjectsWithLayer(engine::Node* layer);

    // FloorHost.
    bool noDialogOpen() override;
    void openShopInfo(ShopView& floor) override { flows_->openShopInfo(floor); }
    void showNotEnoughBucks() override { flows_->showNotEnoughBucks(); }

    // WorldObserver.
    void updateHud(TarnWorld&) override {
        updateHud();
        worldChanged();  // coins changed
    }
    void playEffect(const char* name) override { playEffect(std::string(name ? name : "")); }
    void scrollWorldOnMovingShop(int32_t direction, int32_t index) override {
        flows_->scrollWorldOnMovingShop(direction, index);
    }
    void startNewComerWalk(TarnWorld&, TarnPerson& person) override {
        lobbyQueue_->startNewComerWalk(person);
    }
    void stopFigureAnimations(TarnPerson& person) override { lobbyQueue_->stopFigureAnimations(person); }
    void detachFromLobby(TarnPerson& person) override { lobbyQueue_->detachFromLobby(person); }
    void adjustPersonInLobbyQueue(TarnWorld& world) override { lobbyQueue_->adjustPersonInLobbyQueue(world); }
    void showFigureOnFloor(TarnPerson& person, TarnShop& shop) override {
        figures_->showOnFloor(person, shop);
    }
    void detachFigure(TarnPerson& person) override { figures_->detach(person); }
    void removeFigure(TarnPerson& person) override { figures_->remove(person); }
    void placeFigureAtEntry(TarnPerson& person) override { figures_->placeAtEntry(person); }
    void startDelivery(TarnWorld& world, TarnPerson& person, TarnShop& shop) override {
        figures_->startDelivery(world, person, shop);
    }
    void walkVisitorOut(TarnWorld&, TarnPerson& person) override { figures_->walkVisitorOut(person); }
    void fadeOutVisitor(TarnWorld& world, TarnPerson& person) override {
        figures_->fadeOutVisitor(world, person);
    }
    // Animation ends of the walk into the lobby queue (the lobby queue view does them).
    void newComerAnimationDone(engine::Ref* person) { lobbyQueue_->newComerAnimationDone(person); }
    void reachedFirstPointInQueue(engine::Ref* person) { lobbyQueue_->reachedFirstPointInQueue(person); }

    // The scene's parts.
    IconBar& iconBar() const { return *iconBar_; }
    ElevatorRide& ride() const { return *ride_; }
    TowerFlows& flows() const { return *flows_; }
    LobbyQueueView& lobbyQueue() const { return *lobbyQueue_; }

    // State, for the scene's parts and tests.
    const TowerMetrics& metrics() const { return m_; }
    engine::Size getWindowSize() const { return windowSize_; }
    float getWorldContentHeight() const { return worldContentHeight_; }
    float getTotalTime() const { return static_cast<float>(totalTime_); }
    // The running play time in full precision (frame time added up; never the wall clock).
    double getPlayTime() const { return totalTime_; }
    int64_t getWorldTickCount() const { return worldTickCount_; }
    int32_t getTodoCount() const { return flows_->getTodoCount(); }
    int32_t getFindState() const { return flows_->getFindState(); }
    float getFindIconTime() const { return flows_->getFindIconTime(); }
    bool isTestDriving() const { return ride_->isTestDriving(); }
    WorldLayer* getWorldLayer() const { return worldLayer_; }
    HudLayer* getHud() const { return hud_; }
    HomeScrollView* getScrollView() const { return scrollView_; }
    // A floor's view, or null when the floor is far from the screen and has none now.
    ShopView* viewForShop(const TarnShop& shop) const;
    ShopView* viewAtIndex(int32_t index) const;
    // Floor `index`'s view, made now if it has none (until the screen next moves away from it);
    // null only for a floor that does not exist.
    ShopView* floorViewAt(int32_t index);
    // How many floors have views now.
    size_t floorViewCount() const;
    engine::Sprite* getRoof() const { return roof_; }
    engine::LabelTTF* getPriceTag() const { return priceTag_; }
    engine::Node* getTodoIcon() const { return flows_->getTodoIcon(); }
    engine::LabelTTF* getTodoLabel() const { return flows_->getTodoLabel(); }
    engine::Node* getFindPeopleIcon() const { return flows_->getFindPeopleIcon(); }
    engine::Node* getElevatorReminderIcon() const { return ride_->getElevatorReminderIcon(); }
    engine::Node* getMoreGamesIcon() const { return flows_->getMoreGamesIcon(); }
    engine::Node* getFindBar() const { return flows_->getFindBar(); }
    engine::Sprite* getNotFoundBubble() const { return flows_->getNotFoundBubble(); }
    engine::Sprite* getArrow() const { return ride_->getArrow(); }
    engine::Node* getUpButton() const { return ride_->getUpButton(); }
    engine::Node* getDownButton() const { return ride_->getDownButton(); }
    engine::Node* getCloseButton() const { return ride_->getCloseButton(); }
    engine::LabelAtlas* getDoorDisplay() const { return ride_->getDoorDisplay(); }
    engine::Sprite* getVipBubble() const { return ride_->getVipBubble(); }
    // The icon position: the first slot of the icon bar.
    engine::Vec2 iconPosition() const { return iconBar_->firstSlot(); }
    // Where slot i of the icon bar is.
    float iconSlotX(size_t i) const { return iconBar_->slotX(i); }

  private:
    GameLayer();
    void buildSky();
    void loadWorld();
    void buildRoof();
    void startAudio();
    void tellAboutDamagedSave();
    // Saves soon after player input and the world's changes; shows or hides the failed-save notice.
    void runSaves();
    // Builds the view of floor `index` with its figures, or lets it go.
    ShopView* buildFloorView(int index);
    void releaseFloorView(TarnShop& shop);

    Options options_;
    TowerMetrics m_;
    engine::RefPtr<TarnWorld> world_;
    engine::Size windowSize_;
    engine::EdgeInsets safeArea_;
    float worldContentHeight_ = 0;
    engine::Vec2 lastContentOffset_;
    double totalTime_ = 0;
    double lastWorldTickTime_ = 0;
    int64_t worldTickCount_ = 0;
    SaveSchedule saveSchedule_;
    uint64_t inputsSeen_ = 0;
    SaveNotice* saveNotice_ = nullptr;
    int firstVisible_ = 0, lastVisible_ = -1;  // floors shown now
    int firstView_ = 0, lastView_ = -1;        // floors that may have views now

    std::unique_ptr<TowerShopObserver> shopObserver_;
    std::unique_ptr<CarView> carView_;
    std::unique_ptr<IconBar> iconBar_;
    std::unique_ptr<LobbyQueueView> lobbyQueue_;
    std::unique_ptr<ResidentFigures> figures_;
    std::unique_ptr<ElevatorRide> ride_;
    std::unique_ptr<TowerFlows> flows_;
    std::unique_ptr<TowerKeys> keys_;

    // Children of this layer (or of the tower layer).
    ParallaxScrollNode* sky_ = nullptr;
    HomeScrollView* scrollView_ = nullptr;
    WorldLayer* worldLayer_ = nullptr;
    engine::Sprite* towerBottom_ = nullptr;
    engine::Sprite* roof_ = nullptr;
    engine::LabelTTF* priceTag_ = nullptr;
    HudLayer* hud_ = nullptr;
};
