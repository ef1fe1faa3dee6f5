#include "app/TowerBot.h"

#include <cxxabi.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableViewCell.h"
#include "model/SaveFile.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "model/WorldInvariants.h"
#include "scene/ElevatorRide.h"
#include "scene/GameLayer.h"
#include "scene/HudLayer.h"
#include "scene/TowerApp.h"
#include "scene/TowerFlows.h"
#include "scene/WorldLayer.h"
#include "ui/SettingLayer.h"
#include "uikit/ScrollViewEx.h"
#include "ui/ShopInfoLayer.h"
#include "ui/UIPersonListView.h"
#include "uikit/DialogLayer.h"
#include "uikit/TarnAlertView.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFps = 60;
constexpr int64_t kReadSeconds = 40;  // frames a modal stays up before the bot answers it

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::string className(const engine::Node* node) {
    int status = 0;
    const char* mangled = typeid(*node).name();
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
}

// A file-name-safe lower-case slug of at most `max` characters.
std::string slug(const std::string& text, size_t max = 48) {
    std::string out;
    for (char c : text) {
        if (out.size() >= max) break;
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            out.push_back(static_cast<char>(std::tolower(u)));
        } else if (!out.empty() && out.back() != '-') {
            out.push_back('-');
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::string clockText(double seconds) {
    if (seconds < 0) return "never";
    char buf[32];
    const long s = static_cast<long>(seconds);
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

bool isCollectStatus(int32_t status) {
    return status == ShopStatusProductsReady || status == ShopStatusMoneyReady ||
           status == ShopStatusProductsAndMoneyReady || status == ShopStatusRentReady;
}

// Classes named as pages ("...View") shown under a node.
void pageNames(const engine::Node* node, std::vector<std::string>& out) {
    if (!node->isVisible() || node->getOpacity() == 0) return;
    const std::string name = className(node);
    if (name.size() > 4 && name.find("::") == std::string::npos &&
        name.compare(name.size() - 4, 4, "View") == 0 && std::find(out.begin(), out.end(), name) == out.end())
        out.push_back(name);
    for (const engine::Node* child : node->getChildren()) pageNames(child, out);
}

// The bot's own choices (xorshift), apart from the game's draws.
uint64_t nextDraw(uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

}  // namespace

TowerBot::TowerBot(Options options) : o_(std::move(options)) {
    rng_ = o_.seed * 0x9E3779B97F4A7C15ull + 1;
    // A fixed evening start: the first break of the night brings a new day.
    std::tm start{};
    start.tm_year = 2030 - 1900;
    start.tm_mon = 2;
    start.tm_mday = 4;
    start.tm_hour = 20;
    start.tm_isdst = -1;
    startTime_ = engine::Clock::fromLocal(start);
}

TowerBot::~TowerBot() {
    engine::Clock::setNowFunction(nullptr);
}

void TowerBot::attach(engine::Application::Config& config) {
    engine::Random::seed(o_.seed);
    engine::Clock::setNowFunction([this] { return startTime_ + static_cast<int64_t>(clock_); });
    budget_ = static_cast<int64_t>(std::llround(o_.hours * 3600 * kFps));
    config.headless = true;
    config.fast = true;  // every frame stepped, only the shots drawn
    config.frames = budget_;
    config.beforeFrame = [this](int64_t n) { return frame(n); };
    config.drawFrame = [this](int64_t) { return wantDraw_; };
    config.afterDraw = [this](engine::Renderer& screen) { afterDraw(screen); };
    if (!o_.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o_.shotsDir, ec);
    }
}

double TowerBot::played() const {
    return static_cast<double>(frame_) * kFrame;
}

// ---- the frame ------------------------------------------------------------------------------

bool TowerBot::frame(int64_t n) {
    // What the previous frame cost, by kind.
    const double now = wallSeconds();
    if (lastFrameWall_ > 0) {
        const double spent = now - lastFrameWall_;
        if (wantDraw_) {
            drawCost_ += spent;
            ++drawn_;
        } else if (n > 10 * kFps && n <= 70 * kFps) {
            startStep_ += spent;
            ++startStepFrames_;
        } else if (n > budget_ - 60 * kFps) {
            endStep_ += spent;
            ++endStepFrames_;
        }
    }
    lastFrameWall_ = now;
    wantDraw_ = false;
    frame_ = n;
    if (n > 0) clock_ += kFrame;

    layer_ = GameLayer::existingSharedGameLayer();
    world_ = layer_ ? layer_->getWorld() : nullptr;
    app_ = TowerApp::sharedTowerApp();
    if (!layer_ || !world_ || !app_) return n < 10 * kFps || (fail("the tower scene never started"), false);
    if (lastCoins_ < 0) {
        lastCoins_ = world_->getTotalCoins();
        startCoins_ = lastCoins_;
    }
    if (n == 60 * kFps) startRssKb_ = residentKb();
    if (n % (60 * kFps) == 0 || n + 1 >= budget_) endRssKb_ = residentKb();
    endFloors_ = world_->getShops().size();
    if (world_->getResidents().size() > endResidents_ && n > 0)
        movedIn_ += world_->getResidents().size() - endResidents_;
    endResidents_ = world_->getResidents().size();
    endCoins_ = world_->getTotalCoins();

    if (layer_->getWorldTickCount() != lastTickCount_) {
        lastTickCount_ = layer_->getWorldTickCount();
        worldTicked();
        if (!failure_.empty()) return false;
    }
    countCoins();

    engine::Node* modal = SceneButtons::topModal(root());
    // The tower at each hour of play (once no dialog covers it), and each modal the first time
    // it shows.
    const int hour = static_cast<int>(played() / 3600);
    if (hour != lastHourFigures_) {
        lastHourFigures_ = hour;
        floorsAtHour_[hour] = world_->getShops().size();
        rssAtHour_[hour] = residentKb();
    }
    if (hour != lastHourShot_ && !modal && pendingShot_.empty()) {
        lastHourShot_ = hour;
        char name[32];
        std::snprintf(name, sizeof name, "tower-hour-%02d", hour);
        shoot(name);
    }
    if (modal != modal_) {
        modal_ = modal;
        modalSince_ = n;
    }
    // A dialog's page counts as shown once it has stood still half a second.
    if (modal && n % 10 == 0) {
        const std::string name = modalName(modal);
        if (name != shotCandidate_) {
            shotCandidate_ = name;
            shotCandidateSince_ = n;
        } else if (n - shotCandidateSince_ >= 30 && shot_.insert(name).second) {
            ++dialogsSeen_;
            shoot(name);
        }
    }

    runPlan();
    if (!failure_.empty()) return false;
    return true;
}

void TowerBot::afterDraw(engine::Renderer& screen) {
    if (pendingShot_.empty()) return;
    const std::string path = o_.shotsDir + "/" + pendingShot_ + ".png";
    if (!screen.saveScreenshot(path)) troubles_.push_back("cannot write " + path);
    pendingShot_.clear();
}

void TowerBot::shoot(const std::string& name) {
    if (o_.shotsDir.empty() || !pendingShot_.empty()) return;
    pendingShot_ = name;
    wantDraw_ = true;
}

std::string TowerBot::modalName(engine::Node* modal) const {
    if (auto* alert = dynamic_cast<TarnAlertView*>(modal)) {
        // Named by its kind: residents, floors and numbers taken out of the message.
        std::string text = alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "";
        const auto replace = [&text](const std::string& what, const std::string& with) {
            if (what.empty()) return;
            for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
                text.replace(at, what.size(), with);
        };
        for (const auto& person : world_->getResidents()) replace(person->getName(), "someone");
        for (const auto& shop : world_->getShops()) replace(shop->getName(), "a floor");
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                   text.end());
        return "alert-" + slug(text);
    }
    std::string name = slug(className(modal));
    if (auto* floor = dynamic_cast<ShopInfoLayer*>(modal); floor && floor->getShop())
        name += floor->getShop()->isApartment() ? "-apartment" : "-shop";
    std::vector<std::string> pages;
    if (auto* store = dynamic_cast<SettingLayer*>(modal)) {
        name += "-page" + std::to_string(store->getCurrentPage());
        if (engine::Node* page = store->getPage(store->getCurrentPage())) pageNames(page, pages);
    } else {
        pageNames(modal, pages);
    }
    for (const std::string& p : pages) name += "-" + slug(p);
    return name;
}

// ---- rules and figures ----------------------------------------------------------------------

void TowerBot::worldTicked() {
    ++ticks_;
    std::string why = brokenRule();
    if (why.empty() && o_.saveCheckTicks > 0 && ticks_ % o_.saveCheckTicks == 0) why = saveRoundTrip();
    if (!why.empty()) fail(why);
    const size_t floors = world_->getShops().size();
    if (thirdFloor_ < 0 && floors >= 3) thirdFloor_ = played();
    if (thirdFloorOpen_ < 0 && floors >= 3 &&
        world_->getShops()[2]->getStatus() != ShopStatusUnderConstruction)
        thirdFloorOpen_ = played();
}

std::string TowerBot::brokenRule() {
    std::string why = WorldInvariants::check(*world_);
    if (!why.empty()) return why;
    const unsigned count = app_->getDialogLayerCount();
    const bool showing =
        SceneButtons::topModal(root()) || layer_->ride().isRiding() || layer_->ride().isMovingShopMode();
    if (!showing && count != 0) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "the dialog counter is %u while no dialog shows", count);
        return buf;
    }
    return "";
}

// Encodes the world, decodes the text and encodes the result: both texts must agree line by line,
// but for the one load rule that changes a floor: a floor saved while its put-on-sale animation
// runs (status 6) loads with the animation ended (status 7).
std::string TowerBot::saveRoundTrip() {
    ++saveChecks_;
    const std::string first = SaveFile::serialize(*world_);
    engine::RefPtr<TarnWorld> loaded = SaveFile::parseWorld(first);
    if (!loaded) return "the save file of the world does not load back";
    const std::string second = SaveFile::serialize(*loaded);
    if (first == second) return "";
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        size_t from = 0;
        while (from <= text.size()) {
            const size_t end = std::min(text.find('\n', from), text.size());
            out.push_back(text.substr(from, end - from));
            from = end + 1;
        }
        return out;
    };
    const std::vector<std::string> a = lines(first), b = lines(second);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string& x = i < a.size() ? a[i] : std::string();
        const std::string& y = i < b.size() ? b[i] : std::string();
        if (x == y) continue;
        const size_t k = x.find("\"status\": 6");
        if (k != std::string::npos && x.size() == y.size() && y.compare(0, k, x, 0, k) == 0 &&
            y.compare(k, std::string::npos, "\"status\": 7" + x.substr(k + 11)) == 0)
            continue;
        return "the save file loads back to another world: line " + std::to_string(i + 1) + " '" + x +
               "' comes back as '" + y + "'";
    }
    return "";
}

void TowerBot::fail(const std::string& why) {
    if (!failure_.empty()) return;
    failure_ = why;
    if (!o_.shotsDir.empty()) {
        // The screen at the moment of the failure, drawn now.
        if (engine::Renderer* screen = engine::Renderer::current()) {
            auto* director = engine::Director::getInstance();
            director->drawScene(*screen);
            screen->saveScreenshot(o_.shotsDir + "/failure.png");
        }
    }
}

void TowerBot::note(const std::string& what) {
    log_.push_back(clockText(played()) + " " + what);
    if (log_.size() > 12) log_.erase(log_.begin());
}

void TowerBot::countCoins() {
    const int32_t coins = world_->getTotalCoins();
    if (coins > lastCoins_) {
        earned_ += coins - lastCoins_;
        // The first coin earned in play, not a gift handed out by a dialog as it closes.
        if (firstCoin_ < 0 && !modal_ && frame_ - modalSince_ > kFps) firstCoin_ = played();
    }
    lastCoins_ = coins;
}

// ---- planning -------------------------------------------------------------------------------

void TowerBot::then(const std::string& what, double seconds, std::function<bool()> run) {
    plan_.push_back({what, static_cast<int64_t>(seconds * kFps), std::move(run)});
}

void TowerBot::wait(double seconds) {
    auto left = std::make_shared<int64_t>(static_cast<int64_t>(seconds * kFps));
    then("wait", seconds + 1, [left] { return --*left <= 0; });
}

void TowerBot::runPlan() {
    engine::Node* modal = modal_;
    // Alerts that come up on their own get answered, except the ride's question (the ride does).
    if (modal && dynamic_cast<TarnAlertView*>(modal) && !layer_->ride().isVipAlertOpen()) {
        if (frame_ - modalSince_ >= kReadSeconds) answerAlert(modal);
        return;
    }
    if (plan_.empty()) {
        if (frame_ % 10 == 0) decide();
        return;
    }
    // Steps may put steps of their own in front of the plan: they run next.
    Step step = std::move(plan_.front());
    plan_.pop_front();
    if (step.deadline-- <= 0) {
        ++timeouts_;
        note("gave up: " + step.what);
        if (troubles_.size() < 40) troubles_.push_back(clockText(played()) + " gave up: " + step.what);
        if (hold_ != Hold::None) {
            // Never leave a finger on the screen.
            if (holdByKey_) {
                engine::KeyDispatcher::instance().deliverRelease(hold_ == Hold::Up ? engine::Key::Up
                                                                                   : engine::Key::Down);
            } else {
                engine::Director::getInstance()->getTouchDispatcher()->touchesEnded({{touchId_, heldAt_}});
            }
            hold_ = Hold::None;
        }
        plan_.clear();
        return;
    }
    if (!step.run()) plan_.push_front(std::move(step));
}

void TowerBot::decide() {
    const double t = played();
    if (modal_) {
        if (frame_ - modalSince_ >= kReadSeconds) leaveDialog(modal_);
        return;
    }
    ElevatorRide& ride = layer_->ride();
    TowerFlows& flows = layer_->flows();
    if (ride.isRiding()) {
        then("drive the car", 120, [this] { return driveRide(); });
        return;
    }
    // A search takes the floor taps (and keeps the car waiting) until it ends.
    if (flows.isFindingPerson()) {
        planFind();
        return;
    }
    engine::Node* reminder = layer_->getElevatorReminderIcon();
    if (world_->getMyNewComer() && reminder && SceneButtons::shown(reminder) &&
        reminder->getOpacity() == 255) {
        planRide();
        return;
    }
    engine::Node* find = layer_->getFindPeopleIcon();
    if (t >= nextFindTry_ && find && SceneButtons::shown(find) && find->getOpacity() == 255) {
        nextFindTry_ = t + 120;
        note("find icon");
        findAsked_ = true;
        then("tap the find icon", 3, [this, find] { return pressMenu(find); });
        wait(0.5);
        return;
    }
    engine::Node* todo = layer_->getTodoIcon();
    if (layer_->getTodoCount() > 0 && todo && SceneButtons::shown(todo) && todo->getOpacity() == 255) {
        planCollect();
        return;
    }
    if (t >= nextBuildTry_ && world_->getTotalCoins() >= world_->coinsNeed4NextShop()) {
        nextBuildTry_ = t + 60;
        planBuild();
        return;
    }
    if (t >= nextVisit_) {
        nextVisit_ = t + 45 + static_cast<double>(nextDraw(rng_) % 60);
        planVisitFloor();
        return;
    }
    if (t >= nextTour_) {
        nextTour_ = t + 20 * 60;
        planTour();
        return;
    }
    if (t - sessionStart_ >= o_.sessionHours * 3600 && plan_.empty()) goAway();
}

bool TowerBot::answerAlert(engine::Node* node) {
    auto* alert = static_cast<TarnAlertView*>(node);
    const std::string message = alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "";
    const std::vector<SceneButtons::Button> all = SceneButtons::under(alert);
    const SceneButtons::Button* ok = SceneButtons::find(all, alert->getActionMenu());
    const SceneButtons::Button* no = SceneButtons::find(all, alert->getCancelMenu());
    // Bucks are scarce: no spending them from an alert, nor going to get more.
    const bool spends = message.find("BUCKS") != std::string::npos ||
                        message.find("Get more") != std::string::npos || (ok && ok->costsBucks());
    const bool yes = findAsked_ || !spends || !no;
    findAsked_ = false;
    note(std::string(yes ? "YES/OK to '" : "NO to '") + message + "'");
    ++alertsAnswered_;
    if (!press(yes ? ok : no)) {
        if (frame_ - modalSince_ > 30 * kFps) fail("the alert '" + message + "' has no button that answers");
        return false;
    }
    return true;
}

// A dialog the bot did not plan for (the daily gift, an offer, a note): its OK, else its close
// button, else NO. A dialog that cannot be left is a fault.
bool TowerBot::leaveDialog(engine::Node* dialog) {
    const std::vector<SceneButtons::Button> all = SceneButtons::under(dialog);
    const auto pick = [&](const std::function<bool(const SceneButtons::Button&)>& which) {
        for (const SceneButtons::Button& b : all)
            if (which(b)) return &b;
        return static_cast<const SceneButtons::Button*>(nullptr);
    };
    const SceneButtons::Button* b = pick([](const SceneButtons::Button& x) { return x.text == "OK"; });
    if (b && className(dialog).find("Gift") != std::string::npos) ++gifts_;
    if (!b) b = pick([](const SceneButtons::Button& x) { return x.isClose(); });
    if (!b) b = pick([](const SceneButtons::Button& x) { return x.text == "NO"; });
    const std::string name = modalName(dialog);
    if (b) {
        note("leave " + name + " by '" + (b->text.empty() ? "x" : b->text) + "'");
        press(b);
        // It must be gone soon.
        then("let " + name + " close", 5,
             [this, dialog] { return SceneButtons::topModal(root()) != dialog; });
        return true;
    }
    if (frame_ - modalSince_ > 30 * kFps) fail("the dialog " + name + " shows no way to close it");
    return false;
}

// ---- the ride -------------------------------------------------------------------------------

void TowerBot::planRide() {
    TarnPerson* rider = world_->getMyNewComer();
    rideVip_ = rider->getVipType() != VIPTypeNone;
    rideTarget_ = rider->getTargetDoorNumber();
    const auto& shops = world_->getShops();
    if (rideVip_) {
        // A VIP finishes a floor's work: take it to a shop with something running.
        std::vector<int32_t> busy;
        for (size_t i = 0; i < shops.size(); ++i)
            if (!shops[i]->isApartment() && shops[i]->getStatus() != ShopStatusUnderConstruction)
                busy.push_back(static_cast<int32_t>(i));
        rideTarget_ = busy.empty() ? static_cast<int32_t>(nextDraw(rng_) % std::max<size_t>(shops.size(), 1))
                                   : busy[nextDraw(rng_) % busy.size()];
    }
    holdByKey_ = ++rideCount_ % 3 == 0;  // every third ride on the arrow keys
    note("ride to floor " + std::to_string(rideTarget_ + 2) + (rideVip_ ? " (VIP)" : ""));
    engine::Node* icon = layer_->getElevatorReminderIcon();
    then("tap the elevator icon", 3, [this, icon] { return pressMenu(icon) && layer_->ride().isRiding(); });
    then("drive the car", 120, [this] { return driveRide(); });
}

bool TowerBot::driveRide() {
    ElevatorRide& ride = layer_->ride();
    TarnTransport* car = world_->getTransport();
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const auto release = [&] {
        if (hold_ == Hold::None) return;
        if (holdByKey_) {
            engine::KeyDispatcher::instance().deliverRelease(hold_ == Hold::Up ? engine::Key::Up
                                                                               : engine::Key::Down);
        } else {
            touches->touchesEnded({{touchId_, heldAt_}});
        }
        hold_ = Hold::None;
    };
    if (!ride.isRiding()) {
        release();
        ++deliveries_;
        if (firstDelivery_ < 0) firstDelivery_ = played();
        if (rideVip_) ++vips_;
        return true;
    }
    const int32_t at = ride.getLastFloorShown();
    if (ride.isVipAlertOpen()) {
        release();
        if (frame_ - modalSince_ < kReadSeconds || !modal_) return false;
        auto* alert = dynamic_cast<TarnAlertView*>(modal_);
        if (!alert) return false;
        const std::vector<SceneButtons::Button> all = SceneButtons::under(alert);
        press(SceneButtons::find(all, at == rideTarget_ ? alert->getActionMenu() : alert->getCancelMenu()));
        return false;
    }
    if (hold_ != Hold::None) {
        // Let go inside the wanted floor; the car docks onto it.
        const bool there = at == rideTarget_ || (hold_ == Hold::Up && at > rideTarget_) ||
                           (hold_ == Hold::Down && at < rideTarget_ && at >= 0);
        if (there) release();
        return false;
    }
    if (car->getStatus() != TPStatusStopped || car->getCurrentSpeed() != 0) return false;
    if (at == rideTarget_) return false;  // settling; the delivery follows
    const float carY = layer_->getCarNode() ? layer_->getCarNode()->getPositionY() : 0;
    const bool up = carY < layer_->metrics().floorY(rideTarget_);
    hold_ = up ? Hold::Up : Hold::Down;
    if (holdByKey_) {
        engine::KeyDispatcher::instance().deliverPress(up ? engine::Key::Up : engine::Key::Down);
        return false;
    }
    const std::vector<SceneButtons::Button> all = buttons();
    const SceneButtons::Button* b =
        SceneButtons::find(all, up ? layer_->getUpButton() : layer_->getDownButton());
    if (!b) {
        hold_ = Hold::None;
        return false;
    }
    heldAt_ = b->centre;
    touches->touchesBegan({{++touchId_, heldAt_}});
    return false;
}

// ---- collecting, floors, building, finding --------------------------------------------------

void TowerBot::planCollect() {
    note("to-do icon");
    engine::Node* todo = layer_->getTodoIcon();
    then("tap the to-do icon", 3, [this, todo] { return pressMenu(todo); });
    wait(0.6);  // the tower scrolls to the floor
    then("tap the floor that needs it", 3, [this] {
        const auto& shops = world_->getShops();
        for (size_t i = 0; i < shops.size(); ++i) {
            if (!shops[i]->needTapAction()) continue;
            const auto index = static_cast<int32_t>(i);
            if (!isCollectStatus(shops[i]->getStatus())) {
                // It needs the floor dialog (restocking); not again and again while it cannot be helped.
                double& next = nextDialogTodo_[shops[i]->getShopID()];
                if (played() < next) return true;
                next = played() + 120;
                planOpenFloor(index);
                return true;
            }
            const engine::Vec2 p = toScreen(floorPoint(index));
            if (p.y < 70 || p.y > 400) {
                planScrollTo(floorPoint(index));
                return true;
            }
            ++collects_;
            tap(p);
            return true;
        }
        return true;
    });
    wait(0.3);
}

void TowerBot::planVisitFloor() {
    const auto& shops = world_->getShops();
    if (shops.empty()) return;
    // Shops first (restocking and hiring), an apartment now and then.
    std::vector<int32_t> order;
    for (size_t i = 0; i < shops.size(); ++i) {
        const TarnShop& s = *shops[i];
        if (s.getStatus() == ShopStatusUnderConstruction || isCollectStatus(s.getStatus())) continue;
        if (!s.isApartment() || nextDraw(rng_) % 4 == 0) order.push_back(static_cast<int32_t>(i));
    }
    if (order.empty()) return;
    planOpenFloor(order[visitCursor_++ % order.size()]);
}

void TowerBot::planOpenFloor(int32_t index) {
    note("open floor " + std::to_string(index + 2));
    // Runs next, also when planned from inside a step.
    std::deque<Step> saved;
    saved.swap(plan_);
    planScrollTo(floorPoint(index));
    then("tap floor " + std::to_string(index + 2), 3, [this, index] {
        if (static_cast<size_t>(index) < world_->getShops().size()) tap(toScreen(floorPoint(index)));
        return true;
    });
    auto waited = std::make_shared<int>(0);
    then("the floor dialog opens", 3, [this, waited] {
        if (dynamic_cast<ShopInfoLayer*>(modal_) && frame_ - modalSince_ >= kReadSeconds) {
            planFloorDialog();
            return true;
        }
        // A floor that needed a tap collected instead: that is all.
        return !modal_ && ++*waited > 60;
    });
    for (Step& step : saved) plan_.push_back(std::move(step));
}

// Taps a row of the hiring list: someone without a job; now and then someone working elsewhere
// (the list asks before moving them).
void TowerBot::pickHire() {
    auto* dialog = dynamic_cast<ShopInfoLayer*>(modal_);
    UIPersonListView* list = nullptr;
    std::function<void(engine::Node*)> seek = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<UIPersonListView*>(n); l && SceneButtons::shown(l)) list = l;
        for (engine::Node* c : n->getChildren()) seek(c);
    };
    if (dialog) seek(dialog);
    if (!list) return;
    const std::vector<TarnPerson*> people = list->candidates();
    for (const SceneButtons::Row& row : SceneButtons::rows(list)) {
        const auto idx = static_cast<size_t>(row.cell->getIdx());
        if (idx >= people.size()) continue;
        if (people[idx]->getWorkShopID() != -1 && nextDraw(rng_) % 6 != 0) continue;
        TarnShop* shop = dialog->getShop();
        const size_t before = shop->getWorkers().size();
        tap(row.centre);
        const int64_t answered = alertsAnswered_;
        plan_.push_front(Step{"the hire is done", 3 * kFps, [this, dialog, shop, before, answered] {
                                  if (shop->getWorkers().size() > before) {
                                      ++hires_;
                                      return true;
                                  }
                                  // An alert may ask first (answered before this runs again).
                                  return modal_ != dialog || alertsAnswered_ != answered;
                              }});
        return;
    }
}

// Works the open floor dialog: restock, hire into vacant slots, upgrade with spare bucks, close.
void TowerBot::planFloorDialog() {
    auto* dialog = dynamic_cast<ShopInfoLayer*>(modal_);
    if (!dialog) return;
    std::deque<Step> work;
    const auto add = [&work](const std::string& what, double seconds, std::function<bool()> run) {
        work.push_back({what, static_cast<int64_t>(seconds * kFps), std::move(run)});
    };
    const auto inDialog = [this, dialog] { return modal_ == dialog; };
    const auto pause = [&add](double seconds) {
        auto left = std::make_shared<int64_t>(static_cast<int64_t>(seconds * kFps));
        add("wait", seconds + 1, [left] { return --*left <= 0; });
    };
    for (int tab = dialog->getShop()->isApartment() ? 0 : 1; tab < dialog->getPageCount(); ++tab) {
        add("tab " + std::to_string(tab), 2,
            [this, dialog, tab, inDialog] { return !inDialog() || pressMenu(dialog->getTabMenu(tab)); });
        pause(0.7);
        add("hire", 2, [this, inDialog] {
            if (!inDialog()) return true;
            if (!pressWhere([](const SceneButtons::Button& b) { return b.text == "HIRE"; })) return true;
            // The hiring list slides in: tap its first row.
            auto left = std::make_shared<int64_t>(kFps);
            plan_.push_front(Step{"pick a resident to hire", 4 * kFps, [this, left, inDialog] {
                                      if (!inDialog()) return true;
                                      if (--*left > 0) return false;
                                      pickHire();
                                      return true;
                                  }});
            return true;
        });
        pause(0.5);
    }
    if (!dialog->getShop()->isApartment()) {
        // Back on the products page, with the workers hired: restock what can be.
        add("products tab", 2,
            [this, dialog, inDialog] { return !inDialog() || pressMenu(dialog->getTabMenu(0)); });
        pause(0.7);
        add("restock", 2, [this, inDialog] {
            if (!inDialog()) return true;
            if (pressWhere([](const SceneButtons::Button& b) { return b.text == "RESTOCK"; })) ++restocks_;
            return true;
        });
        pause(0.5);
    }
    add("upgrade", 2, [this, dialog, inDialog] {
        if (!inDialog()) return true;
        TarnShop* shop = dialog->getShop();
        if (shop->getShopLevel() < ShopInfoLayer::kTopLevel &&
            world_->getCashCount() > shop->getShopLevel() + 3 && nextDraw(rng_) % 3 == 0 &&
            pressMenu(dialog->getUpgradeMenu())) {
            ++upgrades_;
            note("upgrade floor " + std::to_string(shop->getDoorNumber() + 2));
        }
        return true;
    });
    pause(0.5);
    add("close the floor dialog", 3, [this, inDialog] {
        return !inDialog() || pressWhere([](const SceneButtons::Button& b) { return b.isClose(); });
    });
    add("the floor dialog goes", 3, [this, dialog] { return SceneButtons::topModal(root()) != dialog; });
    // Runs right after the step that planned it.
    plan_.insert(plan_.begin(), work.begin(), work.end());
}

void TowerBot::planBuild() {
    note("build a floor");
    const size_t floors = world_->getShops().size();
    const TowerMetrics& m = layer_->metrics();
    const engine::Vec2 roof{m.roomX() + m.shopWidth / 2,
                            m.floorY(static_cast<int>(floors)) + m.shopHeight / 2};
    planScrollTo(roof);
    then("tap above the roof", 3, [this, roof] {
        tap(toScreen(roof));
        return true;
    });
    auto waited = std::make_shared<int>(0);
    then("the new floor dialog opens", 3, [this, floors, waited] {
        if (!modal_ || dynamic_cast<TarnAlertView*>(modal_)) {
            if (++*waited < 90) return false;
            // Refused (a floor is still being built: the alert said so), or nothing answered.
            bool building = false;
            for (const auto& shop : world_->getShops())
                building = building || shop->getStatus() == ShopStatusUnderConstruction;
            if (!building) troubles_.push_back(clockText(played()) + " a tap above the roof opened nothing");
            nextBuildTry_ = played() + (building ? 30 : 600);
            return true;
        }
        if (frame_ - modalSince_ < kReadSeconds) return false;
        // A floor type to build: any button that is not the close button and not for bucks.
        std::vector<SceneButtons::Button> choices;
        for (const SceneButtons::Button& b : SceneButtons::under(modal_))
            if (!b.isClose() && !b.costsBucks() && b.text != "NO") choices.push_back(b);
        if (choices.empty()) return true;  // leaveDialog closes it
        press(&choices[nextDraw(rng_) % choices.size()]);
        auto* dialog = modal_;
        plan_.push_front(Step{"the floor is built", 3 * kFps, [this, dialog, floors] {
                                  if (SceneButtons::topModal(root()) == dialog) return false;
                                  if (world_->getShops().size() > floors) ++built_;
                                  return true;
                              }});
        return true;
    });
}

void TowerBot::planFind() {
    TarnPerson* person = layer_->flows().getPersonToFind();
    const int32_t id = !person                     ? -1
                       : person->getShowupAtWork() ? person->getWorkShopID()
                                                   : person->getHomeShopID();
    TarnShop* shop = world_->shopFromID(id);
    if (!shop) {
        // Nowhere to find: give the search up with the find bar's cross.
        troubles_.push_back(clockText(played()) + " a search for a person on no floor");
        then("cancel the search", 3, [this] {
            return pressWhere([this](const SceneButtons::Button& b) {
                return b.isClose() && b.item->getParent()->getParent() == layer_->getFindBar();
            });
        });
        return;
    }
    const int32_t index = shop->getDoorNumber();
    note("find " + person->getName() + " on floor " + std::to_string(index + 2));
    planScrollTo(floorPoint(index));
    then("tap the floor of the person to find", 3, [this, index] {
        tap(toScreen(floorPoint(index)));
        return true;
    });
    then("the search ends", 3, [this] {
        if (layer_->flows().isFindingPerson()) return false;
        ++finds_;
        return true;
    });
}

// Every dialog and page: the store and settings dialog tab by tab, then the owner's avatar.
void TowerBot::planTour() {
    ++tours_;
    note("dialog tour");
    HudLayer* hud = layer_->getHud();
    if (!hud) return;
    engine::Node* settings = hud->getSettingsButton();
    then("open the settings", 3, [this, settings] { return pressMenu(settings); });
    then("the settings dialog opens", 3, [this] { return dynamic_cast<SettingLayer*>(modal_) != nullptr; });
    wait(0.8);
    for (int page = 1; page <= SettingLayer::kTabCount; ++page) {
        const int tab = page % SettingLayer::kTabCount;  // ends on the first page
        then("settings tab " + std::to_string(tab), 3, [this, tab] {
            auto* dialog = dynamic_cast<SettingLayer*>(modal_);
            return !dialog || pressMenu(dialog->getTabButton(tab));
        });
        wait(1.0);
    }
    then("close the settings", 3, [this] {
        auto* dialog = dynamic_cast<SettingLayer*>(modal_);
        return !dialog || pressMenu(dialog->getCloseButton());
    });
    then("the settings dialog goes", 3, [this] { return !modal_; });
    // The owner's avatar from the lobby.
    const TowerMetrics& m = layer_->metrics();
    const engine::Vec2 lobby{m.roomX() + m.shopWidth * 0.7f, m.baseHeight + m.shopHeight / 2};
    planScrollTo(lobby);
    then("tap the lobby", 3, [this, lobby] {
        tap(toScreen(lobby));
        return true;
    });
    then("the avatar dialog opens", 3, [this] { return modal_ && !dynamic_cast<TarnAlertView*>(modal_); });
    wait(0.8);
    then("close the avatar dialog", 3,
         [this] { return !modal_ || pressWhere([](const SceneButtons::Button& b) { return b.isClose(); }); });
    then("the avatar dialog goes", 3, [this] { return !modal_; });
}

// The player puts the game away for some hours and comes back.
void TowerBot::goAway() {
    note("away for " + std::to_string(static_cast<int>(o_.awayHours)) + " h");
    app_->applicationDidEnterBackground();
    clock_ += o_.awayHours * 3600;
    app_->applicationWillEnterForeground();
    sessionStart_ = played();
    ++sessions_;
}

// ---- input ----------------------------------------------------------------------------------

void TowerBot::tap(engine::Vec2 screen) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const int id = ++touchId_;
    touches->touchesBegan({{id, screen}});
    touches->touchesEnded({{id, screen}});
}

bool TowerBot::press(const SceneButtons::Button* b) {
    if (!b) return false;
    tap(b->centre);
    return true;
}

bool TowerBot::pressMenu(engine::Node* menu) {
    const std::vector<SceneButtons::Button> all = buttons();
    return press(SceneButtons::find(all, menu));
}

bool TowerBot::pressWhere(const std::function<bool(const SceneButtons::Button&)>& which) {
    for (const SceneButtons::Button& b : buttons())
        if (which(b)) return press(&b);
    return false;
}

// Drags the tower until the point is in the middle band of the screen: a slow drag, held still
// before lifting so it does not glide.
void TowerBot::planScrollTo(engine::Vec2 towerPoint) {
    auto moves = std::make_shared<int>(0);
    auto finger = std::make_shared<engine::Vec2>();
    auto id = std::make_shared<int>(0);
    auto tries = std::make_shared<int>(0);
    auto lastY = std::make_shared<float>(0);
    then("scroll the tower", 20, [this, towerPoint, moves, finger, id, tries, lastY] {
        auto* touches = engine::Director::getInstance()->getTouchDispatcher();
        const engine::Vec2 p = toScreen(towerPoint);
        if (*moves == 0) {
            if ((p.y >= 120 && p.y <= 360) || *tries >= 12 || (*tries > 0 && std::fabs(p.y - *lastY) < 1))
                return true;
            ++*tries;
            *lastY = p.y;
            *id = ++touchId_;
            *finger = {160, p.y < 120 ? 130.0f : 350.0f};
            touches->touchesBegan({{*id, *finger}});
        }
        ++*moves;
        if (*moves <= 12) {
            const float step = std::clamp(240 - p.y, -200.0f, 200.0f) / 12;
            finger->y += *moves == 1 ? std::copysign(12.0f, step) : step;
            touches->touchesMoved({{*id, *finger}});
        } else if (*moves > 17) {
            touches->touchesEnded({{*id, *finger}});
            *moves = 0;
        }
        return false;
    });
    wait(0.3);
}

engine::Vec2 TowerBot::floorPoint(int32_t index) const {
    const TowerMetrics& m = layer_->metrics();
    return {m.roomX() + m.shopWidth / 2, m.floorY(index) + m.shopHeight / 2};
}

engine::Vec2 TowerBot::toScreen(engine::Vec2 towerPoint) const {
    WorldLayer* tower = layer_->getWorldLayer();
    return tower ? tower->convertToWorldSpace(towerPoint) : towerPoint;
}

// ---- scene ----------------------------------------------------------------------------------

engine::Node* TowerBot::root() const {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* TowerBot::scope() const {
    engine::Node* modal = SceneButtons::topModal(root());
    return modal ? modal : root();
}

std::vector<SceneButtons::Button> TowerBot::buttons() const {
    return SceneButtons::under(scope());
}

// ---- the end --------------------------------------------------------------------------------

int TowerBot::finish(std::FILE* out) {
    const double hours = played() / 3600;
    // The game has been torn down by now: only figures kept while it ran.
    const size_t floors = endFloors_;
    const size_t residents = endResidents_;
    std::fprintf(out, "bot: played %.2f h (seed %llu) in %lld sessions, %lld world ticks, %lld save checks\n",
                 hours, static_cast<unsigned long long>(o_.seed), static_cast<long long>(sessions_),
                 static_cast<long long>(ticks_), static_cast<long long>(saveChecks_));
    std::fprintf(
        out, "  floors %zu (built %lld), residents %zu, coins %lld -> %d, earned %lld (%.0f per hour)\n",
        floors, static_cast<long long>(built_), residents, static_cast<long long>(startCoins_), endCoins_,
        static_cast<long long>(earned_), hours > 0 ? static_cast<double>(earned_) / hours : 0.0);
    std::fprintf(out, "  deliveries %lld (VIPs %lld), residents moved in %lld\n",
                 static_cast<long long>(deliveries_), static_cast<long long>(vips_),
                 static_cast<long long>(movedIn_));
    std::fprintf(
        out,
        "  purchases: %lld floors, %lld upgrades; restocks %lld, hires %lld, collections %lld, "
        "gifts %lld, finds %lld, dialog tours %lld, dialogs and pages seen %lld\n",
        static_cast<long long>(built_), static_cast<long long>(upgrades_), static_cast<long long>(restocks_),
        static_cast<long long>(hires_), static_cast<long long>(collects_), static_cast<long long>(gifts_),
        static_cast<long long>(finds_), static_cast<long long>(tours_), static_cast<long long>(dialogsSeen_));
    std::fprintf(out, "  first coin %s, first delivery %s, third floor bought %s, open %s\n",
                 clockText(firstCoin_).c_str(), clockText(firstDelivery_).c_str(),
                 clockText(thirdFloor_).c_str(), clockText(thirdFloorOpen_).c_str());
    std::string byHour;
    for (const auto& [hour, n] : floorsAtHour_) {
        char part[48];
        std::snprintf(part, sizeof part, " %dh:%zu/%.0fMB", hour, n,
                      static_cast<double>(rssAtHour_[hour]) / 1024);
        byHour += part;
    }
    std::fprintf(out, "  floors and memory at each hour:%s\n", byHour.c_str());
    std::fprintf(out, "  memory: %.1f MB after the first minute, %.1f MB at the end, peak %.1f MB\n",
                 static_cast<double>(startRssKb_) / 1024, static_cast<double>(endRssKb_) / 1024,
                 static_cast<double>(peakKb()) / 1024);
    const auto ms = [](double total, int64_t n) {
        return n > 0 ? 1000 * total / static_cast<double>(n) : 0.0;
    };
    std::fprintf(
        out, "  frame cost: %.3f ms at the start, %.3f ms at the end, %.2f ms a drawn frame (%lld drawn)\n",
        ms(startStep_, startStepFrames_), ms(endStep_, endStepFrames_), ms(drawCost_, drawn_),
        static_cast<long long>(drawn_));
    if (timeouts_ > 0) std::fprintf(out, "  steps given up: %lld\n", static_cast<long long>(timeouts_));
    for (const std::string& t : troubles_) std::fprintf(out, "    %s\n", t.c_str());

    int status = 0;
    if (!failure_.empty()) {
        std::fprintf(out, "bot: STOPPED at %s (world tick %lld): %s\n", clockText(played()).c_str(),
                     static_cast<long long>(ticks_), failure_.c_str());
        std::fprintf(out, "  the bot's last actions:\n");
        for (const std::string& l : log_) std::fprintf(out, "    %s\n", l.c_str());
        status = 1;
    } else if (deliveries_ == 0 || earned_ == 0) {
        std::fprintf(out, "bot: NO PROGRESS: %s\n",
                     deliveries_ == 0 ? "no newcomer was delivered" : "no coin was earned");
        status = 1;
    }
    return status;
}
