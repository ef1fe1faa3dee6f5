/*
 * Turns a demo name into a TowerApp: bare for the empty name, otherwise wrapping the demo scene it
 * is handed.
 */
#include "app/GameDelegate.h"

#include "app/KitDemo.h"
#include "app/StoreDemo.h"
#include "scene/TowerApp.h"
#include "ui/TowerDialogFactory.h"

std::unique_ptr<engine::ApplicationDelegate> createGameDelegate(const std::string& demo) {
    TowerDialogFactory::install();
    if (demo.empty()) return std::make_unique<TowerApp>();
    if (demo == "kit") return std::make_unique<TowerApp>(std::make_unique<KitDemo>());
    // Exactly "store0" to "store3" pass, and the last digit becomes the page: "store2" gives 2.
    if (demo.size() == 6 && demo.rfind("store", 0) == 0 && demo[5] >= '0' && demo[5] <= '3')
        return std::make_unique<TowerApp>(std::make_unique<StoreDemo>(demo[5] - '0'));
    return nullptr;
}
