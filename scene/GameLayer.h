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
#include "model/GameDate.h"
#include "model/WorldObserver.h"
#include "scene/FloorHost.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

class CarView;
class HomeScrollView;
class ParallaxScrollNode;
class ShopView;
class TarnPerson;
class TarnShop;
class TarnWorld;
class TowerShopObserver;
class WorldLayer;

// The tower scene's main layer: owns the world, the scrolling tower with its floors, the sky, the
// icon bar and the ride controls, and drives the game every frame (world tick about once a
// second, to-do counter, timed icons, periodic save).
class GameLayer : public engine::Layer,
                  public engine::ScrollViewDelegate,
                  public WorldObserver,
                  public FloorHost {
  public:
    static constexpr float kWorldTickInterval = 1.0f;
    static constexpr int64_t kTicksPerSave = 120;
    static constexpr int kCullRadius = 3;  // floors shown above and below the centre floor
    static constexpr float kTestDriveSeconds = 240;

    // Where the world comes from and where it goes: the save file unless a test says otherwise.
    using WorldLoader = std::function<engine::RefPtr<TarnWorld>()>;
    using WorldSaver = std::function<bool(TarnWorld&)>;
    // What the scene tells the player once it is built (the start-up report), or "".
    using StartupNotice = std::function<std::string()>;

    struct Options {
        TowerMetrics metrics;
        WorldLoader loader;           // null: the save file
        WorldSaver saver;             // null: the save file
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
    void scrollWorld2Offset(engine::Vec2 point, bool animated);
    void setContentOffset(engine::Vec2 point, bool animated);
    engine::Vec2 getContentOffset() const;
    // Index of the floor at a tower-layer point, or -1.
    int32_t shopIndexFromLocation(engine::Vec2 p) const;
    // Shows the floors within three of the floor at the centre of the screen, hides the rest.
    void updateShopsVisibilityAtOffset(engine::Vec2 p);

    // Icon bar: a row of icons at the bottom right, the first at the right edge.
    void showIconButtonInIconBar(engine::Node* icon);
    void hideIconButtonFromIconBar(engine::Node* icon);
    void hideIconFadeOutDone(engine::Ref* icon);
    const std::vector<engine::Node*>& getIconBar() const { return iconBar_; }

    void playEffect(const std::string& name) override;
    bool saveWorld();
    void updateHud();
    void updateNextShopPriceTag();
    void showSettingsAtPage(int32_t page);

    // Taps on the tower (tower-layer point), routed to the shaft, lobby, add-floor band or a floor.
    void gameWorldTapped(engine::Vec2 p);
    void lobbyRectTapped(engine::Vec2 p);
    void addShopRectTapped(engine::Vec2 p);
    void shopRectTapped(engine::Vec2 p, int32_t index);

    // Ride and test drive hooks used by the car and the tick.
    void showTaxiNotification();
    void startTaxi(engine::Ref* sender);
    // The ride's up, down and close buttons (the ride drives them).
    void driveTaxiForward(engine::Ref* sender);
    void driveTaxiBack(engine::Ref* sender);
    void driveTaxiForwardPressed(engine::Ref* sender);
    void driveTaxiForwardReleased(engine::Ref* sender);
    void driveTaxiBackPressed(engine::Ref* sender);
    void driveTaxiBackReleased(engine::Ref* sender);
    void closeTaxiClicked(engine::Ref* sender);
    void updateTransport(float dt);
    void endTestDriving();
    void gotoNextTodoShop(engine::Ref* sender);
    void chooseFindResidentOrNot(engine::Ref* sender);
    void showMoreGameImp(engine::Ref* sender);
    void cancelFindResidentTask(engine::Ref* sender);

    // Shows a resident's figure on a floor (its home or work floor).
    void displayResidentinShop(TarnPerson* person, TarnShop* shop);
    // Builds the views of all floors, residents and the car in the tower layer.
    void setUpSceneObjectsWithLayer(engine::Node* layer);

    // FloorHost.
    bool noDialogOpen() override;
    void openShopInfo(ShopView& floor) override;
    void showNotEnoughBucks() override;

    // WorldObserver.
    void updateHud(TarnWorld&) override { updateHud(); }
    void playEffect(const char* name) override { playEffect(std::string(name ? name : "")); }
    void scrollWorldOnMovingShop(int32_t direction, int32_t index) override;
    void startNewComerWalk(TarnWorld& world, TarnPerson& person) override;
    void stopFigureAnimations(TarnPerson& person) override;
    void detachFromLobby(TarnPerson& person) override;
    void adjustPersonInLobbyQueue(TarnWorld& world) override;
    // Animation ends of the walk into the lobby queue.
    void newComerAnimationDone(engine::Ref* person);
    void reachedFirstPointInQueue(engine::Ref* person);

    // State, for the scene's parts and tests.
    const TowerMetrics& metrics() const { return m_; }
    engine::Size getWindowSize() const { return windowSize_; }
    float getWorldContentHeight() const { return worldContentHeight_; }
    float getTotalTime() const { return static_cast<float>(totalTime_); }
    int64_t getWorldTickCount() const { return worldTickCount_; }
    int32_t getTodoCount() const { return todoCount_; }
    int32_t getFindState() const { return findState_; }
    float getFindIconTime() const { return findIconTime_; }
    bool isTestDriving() const { return testDriving_; }
    WorldLayer* getWorldLayer() const { return worldLayer_; }
    HomeScrollView* getScrollView() const { return scrollView_; }
    ShopView* viewForShop(const TarnShop& shop) const;
    ShopView* viewAtIndex(int32_t index) const;
    engine::Sprite* getRoof() const { return roof_; }
    engine::LabelTTF* getPriceTag() const { return priceTag_; }
    engine::Node* getTodoIcon() const { return todoIcon_; }
    engine::LabelTTF* getTodoLabel() const { return todoLabel_; }
    engine::Node* getFindPeopleIcon() const { return findPeopleIcon_; }
    engine::Node* getElevatorReminderIcon() const { return elevatorReminderIcon_; }
    engine::Node* getMoreGamesIcon() const { return moreGamesIcon_; }
    engine::Node* getFindBar() const { return findBar_; }
    engine::Sprite* getNotFoundBubble() const { return notFoundBubble_; }
    engine::Sprite* getArrow() const { return arrow_; }
    engine::Node* getUpButton() const { return upButton_; }
    engine::Node* getDownButton() const { return downButton_; }
    engine::Node* getCloseButton() const { return closeButton_; }
    engine::LabelAtlas* getDoorDisplay() const { return doorDisplay_; }
    engine::Sprite* getVipBubble() const { return vipBubble_; }
    // The icon position: the first slot of the icon bar.
    engine::Vec2 iconPosition() const;
    // Where slot i of the icon bar is.
    float iconSlotX(size_t i) const;

  private:
    GameLayer() = default;
    void buildSky();
    void loadWorld();
    void setupLobby();
    void buildRoof();
    void buildIconsAndControls();
    void startAudio();
    void tellAboutDamagedSave();
    void placeResidentsInitially();
    engine::Menu* makeIcon(const std::string& picture, void (GameLayer::*action)(engine::Ref*));

    Options options_;
    TowerMetrics m_;
    engine::RefPtr<TarnWorld> world_;
    engine::Size windowSize_;
    float worldContentHeight_ = 0;
    engine::Vec2 lastContentOffset_;
    double totalTime_ = 0;
    double lastWorldTickTime_ = 0;
    int64_t worldTickCount_ = 0;
    int32_t todoCount_ = -1;
    std::vector<engine::Node*> iconBar_;  // icons are children of this layer
    bool testDriving_ = false;
    GameDate testDriveStart_{};
    int32_t findState_ = 0;
    engine::RefPtr<TarnPerson> personToFind_;
    float findIconTime_ = 0;
    bool moreGamesArmed_ = true;
    int32_t moreGamesCounter_ = 0;
    int32_t lastFloorShown_ = -1;
    bool vipAlertOpen_ = false;
    bool movingShopMode_ = false;
    int firstVisible_ = 0, lastVisible_ = -1;  // floors shown now

    std::unique_ptr<TowerShopObserver> shopObserver_;
    std::unique_ptr<CarView> carView_;

    // Children of this layer (or of the tower layer).
    ParallaxScrollNode* sky_ = nullptr;
    HomeScrollView* scrollView_ = nullptr;
    WorldLayer* worldLayer_ = nullptr;
    engine::Sprite* towerBottom_ = nullptr;
    engine::Sprite* lobby_ = nullptr;
    engine::Sprite* roof_ = nullptr;
    engine::LabelTTF* priceTag_ = nullptr;
    engine::Menu* todoIcon_ = nullptr;
    engine::LabelTTF* todoLabel_ = nullptr;
    engine::Menu* findPeopleIcon_ = nullptr;
    engine::Node* findBar_ = nullptr;
    engine::Sprite* notFoundBubble_ = nullptr;
    engine::Menu* elevatorReminderIcon_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Menu* upButton_ = nullptr;
    engine::Menu* downButton_ = nullptr;
    engine::Menu* closeButton_ = nullptr;
    engine::LabelAtlas* doorDisplay_ = nullptr;
    engine::Sprite* vipBubble_ = nullptr;
    engine::Menu* moreGamesIcon_ = nullptr;
};
