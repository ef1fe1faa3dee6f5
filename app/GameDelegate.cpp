#include "app/GameDelegate.h"

#include "app/KitDemo.h"
#include "scene/TowerApp.h"
#include "ui/TowerDialogFactory.h"

std::unique_ptr<engine::ApplicationDelegate> createGameDelegate(const std::string& demo) {
    TowerDialogFactory::install();
    if (demo.empty()) return std::make_unique<TowerApp>();
    if (demo == "kit") return std::make_unique<TowerApp>(std::make_unique<KitDemo>());
    return nullptr;
}
