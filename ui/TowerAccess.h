#pragma once

#include <string>

class GameLayer;
class TarnWorld;

// How the dialogs reach the tower scene they are shown over: the game layer the kit's host names
// (the running application, or a test), else the shared tower scene once it exists.
class TowerAccess {
  public:
    static GameLayer* gameLayer();
    static TarnWorld* world();
    // Through the scene, which drops effects while they are switched off.
    static void playEffect(const std::string& name);
};
