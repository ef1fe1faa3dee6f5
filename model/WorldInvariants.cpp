/*
 * Reads a world and returns a sentence about the first rule it finds broken, changing nothing. The
 * work goes in stages: the floors by themselves, then the persons against the floors that list
 * them, then the floor lists against the known person ids, and last the lobby queue. The order
 * matters, because the person stage looks homes and jobs up in the shopByID map filled by the
 * floor stage, and the last look at the floors needs the ids gathered from the persons.
 */
#include "model/WorldInvariants.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

namespace {

template <class... Parts>
std::string say(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Person ids are compared as 64-bit values, so an id beyond the 32-bit range matches no list entry
// instead of matching by its cut-off low bits.
size_t count(const std::vector<int32_t>& ids, int64_t id) {
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

}  // namespace

std::string WorldInvariants::check(const TarnWorld& world) {
    if (world.getTotalCoins() < 0) return say("coins are negative: ", world.getTotalCoins());

    const auto& shops = world.getShops();
    std::unordered_map<int32_t, const TarnShop*> shopByID;
    for (size_t i = 0; i < shops.size(); ++i) {
        const TarnShop& shop = *shops[i];
        // Door numbers start at 0 and follow the list: the floor at position 3 must have door
        // number 3.
        if (shop.getDoorNumber() != static_cast<int32_t>(i))
            return say("floor ", shop.getShopID(), " at position ", i, " has door number ",
                       shop.getDoorNumber());
        if (shop.getShopGenre() < ShopGenreApartment || shop.getShopGenre() > ShopGenreRetail)
            return say("floor ", shop.getShopID(), " has genre ", static_cast<int32_t>(shop.getShopGenre()));
        if (shop.getShopLevel() < 0 || shop.getShopLevel() > kTopLevel)
            return say("floor ", shop.getShopID(), " is at level ", shop.getShopLevel());
        // emplace leaves the map alone when the id is already there, so a false second means a
        // duplicate. The pointers are borrowed from the world and used within this call.
        if (!shopByID.emplace(shop.getShopID(), &shop).second)
            return say("two floors have id ", shop.getShopID());
        if (shop.getResidents().size() > static_cast<size_t>(TarnShop::kMaxResidents))
            return say("floor ", shop.getShopID(), " houses ", shop.getResidents().size(), " residents");
        if (shop.getWorkers().size() > static_cast<size_t>(TarnShop::kMaxWorkers))
            return say("floor ", shop.getShopID(), " employs ", shop.getWorkers().size(), " workers");
        if (!shop.isApartment() && !shop.getResidents().empty())
            return say("commercial floor ", shop.getShopID(), " has residents");
    }

    // Where each person is listed, gathered in one pass over the floors, so that a tower of
    // thousands of people and floors is checked in time proportional to its size.
    std::unordered_map<int64_t, std::vector<int32_t>> listedAsResident, listedAsWorker;
    for (const auto& [shopID, shop] : shopByID) {
        for (int32_t id : shop->getResidents()) listedAsResident[id].push_back(shopID);
        for (int32_t id : shop->getWorkers()) listedAsWorker[id].push_back(shopID);
    }
    // listings hands out references, so a person listed nowhere needs a named empty vector that
    // outlives them; a temporary would dangle.
    const std::vector<int32_t> none;
    const auto listings = [&none](const auto& map, int64_t id) -> const std::vector<int32_t>& {
        const auto it = map.find(id);
        return it == map.end() ? none : it->second;
    };

    std::set<int64_t> ids;
    for (const auto& p : world.getResidents()) {
        const int64_t id = p->getPersonID();
        if (!ids.insert(id).second) return say("person id ", id, " is used twice");
        const int32_t homeID = p->getHomeShopID(), workID = p->getWorkShopID();
        if (!shopByID.count(homeID)) return say("resident ", id, " has no home floor (", homeID, ")");
        const std::vector<int32_t>& homes = listings(listedAsResident, id);
        // With home 5, the listing {5} passes, {} and {5, 5} fail here, and {5, 8} fails in the
        // loop below.
        if (count(homes, homeID) != 1)
            return say("resident ", id, " is not listed once in home floor ", homeID);
        for (int32_t shopID : homes)
            if (shopID != homeID) return say("resident ", id, " is also listed in floor ", shopID);
        const std::vector<int32_t>& jobs = listings(listedAsWorker, id);
        for (int32_t shopID : jobs)
            if (shopID != workID)
                return say("resident ", id, " and floor ", shopID, " disagree about the job");
        // The loop above finds floors the person does not name; this finds a named floor that
        // lists the person not at all or twice.
        if (shopByID.count(workID) && count(jobs, workID) != 1)
            return say("resident ", id, " and floor ", workID, " disagree about the job");
        // -1 means no job and passes, provided no floor lists the person as a worker.
        if (workID != -1 && !shopByID.count(workID))
            return say("resident ", id, " works at missing floor ", workID);
    }
    // The other direction: entries that belong to nobody. The map has no fixed order, so with
    // several such entries the one reported can vary.
    for (const auto& [shopID, shop] : shopByID) {
        for (int32_t id : shop->getResidents())
            if (!ids.count(id)) return say("floor ", shopID, " lists unknown resident ", id);
        for (int32_t id : shop->getWorkers())
            if (!ids.count(id)) return say("floor ", shopID, " lists unknown worker ", id);
    }

    if (world.getComersQueue().size() > kMaxQueue)
        return say("the lobby queue holds ", world.getComersQueue().size(), " newcomers");
    return {};
}
