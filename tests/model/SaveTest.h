#pragma once

// A test with a save folder of its own and a world that uses every saved field, to save, load
// and compare field by field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/ShopGenre.h"
#include "model/ShopStatus.h"
#include "tests/support/SaveFolderTest.h"

class TarnPerson;
class TarnShop;
class TarnWorld;

class SaveTest : public SaveFolderTest {
  protected:
    using Node = nlohmann::ordered_json;  // documents edited by the tests
    using WorldPtr = engine::RefPtr<TarnWorld>;

    SaveTest() : SaveFolderTest("save_test") {}

    static engine::RefPtr<TarnPerson> makePerson(int64_t id, int32_t home, int32_t work, int32_t seed);
    static engine::RefPtr<TarnShop> makeShop(ShopGenre genre, int32_t type, int32_t id, int32_t door,
                                             ShopStatus status, int64_t startTime);
    // A world that uses every saved field with values that differ from their defaults.
    static WorldPtr richWorld();
    static void expectSamePerson(TarnPerson& a, TarnPerson& b);
    static void expectSameShop(const TarnShop& a, const TarnShop& b);
    static void expectSameWorld(TarnWorld& a, TarnWorld& b);

    // Members of a minimal valid document, to which a case adds or replaces its own.
    static Node baseDocument() {
        return Node::parse(R"({"worldDataVersion": 1, "totalCoins": 500, "bestCarGrade": 3,
            "carDisplayGrade": 2, "playerAvatar": {"personID": -1, "name": "Owner"},
            "residents": [], "shops": []})");
    }
    std::vector<std::filesystem::path> filesInDir() const {
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(dir_)) files.push_back(e.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};
