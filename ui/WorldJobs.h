#pragma once

class TarnPerson;
class TarnShop;
class TarnWorld;

// Who lives and works where, as the floor dialog changes it: hiring, firing, evicting and moving
// a new resident in, with the figures shown where the person now is.
class WorldJobs {
  public:
    static bool hire(TarnWorld& world, TarnPerson* person, TarnShop* shop);
    static bool fire(TarnWorld& world, TarnPerson* person);
    static bool evict(TarnWorld& world, TarnPerson* person);
    // Makes a new person a resident of an apartment and shows it there.
    static bool moveIn(TarnWorld& world, TarnPerson* person, TarnShop* home);
};
