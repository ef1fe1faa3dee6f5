/*
 * Brings the floors' lists and the persons' home and job ids back into agreement, changing the
 * world in place. The lists are cleaned first, then an index of the floors listing each person is
 * built from them, and last each person is compared with that index. Where exactly one floor lists
 * a person, the floor's word wins over the person's own id; where several do, nothing is changed.
 */
#include "model/WorldRepair.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

namespace {

// Keeps the first mention of each known id; the number of ids dropped.
size_t keepKnownOnce(std::vector<int32_t>& ids, const std::unordered_set<int64_t>& known) {
    // Unknown ids are rejected before seen is touched. With ids {7, 9, 7, 4} and 7 and 4 known,
    // the list becomes {7, 4} in its old order and 2 is returned.
    std::unordered_set<int32_t> seen;
    const size_t before = ids.size();
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [&](int32_t id) { return !known.count(id) || !seen.insert(id).second; }),
              ids.end());
    return before - ids.size();
}

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::vector<std::string> WorldRepair::mend(TarnWorld& world) {
    std::vector<std::string> told;
    std::unordered_set<int64_t> people;
    for (const auto& p : world.getResidents()) people.insert(p->getPersonID());
    std::unordered_map<int32_t, TarnShop*> floors;
    // If two floors share an id, emplace keeps the first, so a lookup by id finds that one.
    for (const auto& shop : world.getShops()) floors.emplace(shop->getShopID(), shop.get());

    size_t dropped = 0;
    for (const auto& shop : world.getShops()) {
        dropped += keepKnownOnce(shop->getResidents(), people);
        dropped += keepKnownOnce(shop->getWorkers(), people);
    }
    if (dropped > 0)
        told.push_back(counted(dropped, "entry", "entries") + " for missing people removed from floors");

    // Which floors list each person, as a home and as a job.
    std::unordered_map<int64_t, std::vector<TarnShop*>> homes, jobs;
    // Must come after the cleaning: a floor naming someone twice would otherwise count as two
    // floors, and the size() == 1 tests below would miss it.
    for (const auto& shop : world.getShops()) {
        for (int32_t id : shop->getResidents()) homes[id].push_back(shop.get());
        for (int32_t id : shop->getWorkers()) jobs[id].push_back(shop.get());
    }
    // Gives null when the floor is missing, full or of the wrong kind: homes need an apartment,
    // jobs a floor that is not one. Sizes are read at the time of the call, so persons added
    // earlier in the loop below use up room.
    auto floorWithRoom = [&](int32_t id, bool home) -> TarnShop* {
        auto it = floors.find(id);
        if (it == floors.end()) return nullptr;
        TarnShop* shop = it->second;
        if (home) {
            const bool room = static_cast<int>(shop->getResidents().size()) < TarnShop::kMaxResidents;
            return shop->isApartment() && room ? shop : nullptr;
        }
        const bool room = static_cast<int>(shop->getWorkers().size()) < TarnShop::kMaxWorkers;
        return !shop->isApartment() && room ? shop : nullptr;
    };
    size_t homesMended = 0, jobsMended = 0;
    for (const auto& p : world.getResidents()) {
        const int64_t id = p->getPersonID();
        const auto& listedHome = homes[id];
        if (listedHome.size() == 1 && listedHome[0]->getShopID() != p->getHomeShopID()) {
            p->setHomeShopID(listedHome[0]->getShopID());
            ++homesMended;
        } else if (listedHome.empty()) {
            // With no room or no such floor the person stays unlisted and is not counted as
            // mended.
            if (TarnShop* home = floorWithRoom(p->getHomeShopID(), true)) {
                home->getResidents().push_back(static_cast<int32_t>(id));
                ++homesMended;
            }
        }
        const auto& listedJob = jobs[id];
        // This also gives a job to a person whose own id says -1, if one floor lists them as a
        // worker.
        if (listedJob.size() == 1 && listedJob[0]->getShopID() != p->getWorkShopID()) {
            p->setWorkShopID(listedJob[0]->getShopID());
            ++jobsMended;
        } else if (listedJob.empty() && p->getWorkShopID() != -1) {
            // Listed by no floor: the job is taken up again where there is room, else it is gone.
            if (TarnShop* work = floorWithRoom(p->getWorkShopID(), false)) {
                work->getWorkers().push_back(static_cast<int32_t>(id));
            } else {
                // -1 is the value for no job, so the person no longer names a floor that does not
                // list them.
                p->setWorkShopID(-1);
            }
            ++jobsMended;
        }
    }
    if (homesMended > 0) told.push_back(counted(homesMended, "home", "homes") + " put right");
    if (jobsMended > 0) told.push_back(counted(jobsMended, "job", "jobs") + " put right");
    return told;
}
