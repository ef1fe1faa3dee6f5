#pragma once

#include <string>
#include <vector>

class TarnWorld;

// Mends the breaks of the world's rules in a loaded world that have only one possible meaning:
// a floor listing a person who does not exist or listing someone twice, and a person whose home or
// job disagrees with the one floor that lists them (or who is listed nowhere while that floor has
// room). Everything else is left for WorldInvariants to refuse.
class WorldRepair {
  public:
    // One sentence per kind of repair made, for the player; empty when nothing was changed.
    static std::vector<std::string> mend(TarnWorld& world);
};
