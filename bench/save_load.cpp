// Saving and loading a large world: 1000 floors and 5000 residents. Each must fit in one 60 Hz
// frame (16.7 ms) because both run on the main thread.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/SaveJson.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

namespace {

constexpr int kFloors = 1000;
constexpr int kResidents = 5000;

engine::RefPtr<TarnWorld> bigWorld() {
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setWorldDataVersion(1);
    w->setTotalCoins(1'000'000);
    w->setBestCarGrade(5);
    w->setCarDisplayGrade(3);
    std::vector<engine::RefPtr<TarnShop>> shops;
    std::vector<engine::RefPtr<TarnPerson>> residents;
    for (int i = 0; i < kFloors; ++i) {
        engine::RefPtr<TarnShop> s = TarnShop::create();
        const bool apartment = i % 2 == 0;
        s->setName(apartment ? "Candy House" : "Ice Cream");
        s->setShopGenre(apartment ? ShopGenreApartment : ShopGenreRestaurant);
        s->setShopID(i);
        s->setDoorNumber(i);
        s->setShopLevel(i % 10);
        s->setStatus(ShopStatusOpen);
        s->setStartTime(5'000'000'000 + i);
        s->setBuildPeriod(i * 15 - 60);
        s->setProductRevenueFactor(90);
        std::vector<engine::RefPtr<TarnProduct>> products;
        for (int k = 1; k <= 3; ++k) {
            engine::RefPtr<TarnProduct> p = TarnProduct::create();
            p->setProductOrderID(k);
            p->setStatus(ProductStatusRestocking);
            p->setStartTime(5'000'000'000 + k);
            p->setPreparePeriod(90 * k);
            p->setSellPeriod(180 * k);
            p->setPrice(2700 * k);
            products.push_back(p);
        }
        s->setProducts(std::move(products));
        shops.push_back(s);
    }
    for (int id = 0; id < kResidents; ++id) {
        auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
        p->setPersonID(id);
        p->setName("Resident Number " + std::to_string(id));
        const int home = (id / 5) * 2 % kFloors;
        p->setHomeShopID(home);
        shops[home]->getResidents().push_back(id);
        if (id % 3 == 0) {
            const int work = (id % (kFloors / 2)) * 2 + 1;
            if (shops[work]->getWorkers().size() < 3) {
                p->setWorkShopID(work);
                shops[work]->getWorkers().push_back(id);
            }
        }
        for (int k = 0; k < 5; ++k) p->getSkills()[k] = (id + k) % 5 + 1;
        for (int k = 0; k < 6; ++k) p->getImageParts()[k] = (id + k) % 12 + 1;
        p->setDreamJobShopGenre(2 + id % 5);
        p->setDreamJobShopTypeInGenre(id % 7);
        if (id % 10 == 0) p->purchaseAvatarsex(10001, p->getSex());
        residents.push_back(p);
    }
    w->setShops(std::move(shops));
    w->setResidents(std::move(residents));
    w->setPlayerAvatar(engine::RefPtr<TarnPerson>::adopt(new TarnPerson).get());
    return w;
}

std::string benchPath() {
    return (std::filesystem::temp_directory_path() / ("bench_save_" + std::to_string(::getpid()) + ".dat"))
        .string();
}

void BM_SaveToFile(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string path = benchPath();
    for (auto _ : state) {
        if (!SaveFile::save(*w, path)) state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    std::filesystem::remove(SaveFile::backupPath(path));
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_Serialize(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::serialize(*w));
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string path = benchPath();
    SaveFile::save(*w, path);
    for (auto _ : state) {
        engine::AutoreleasePool inner;  // products are autoreleased: drain them as a frame would
        auto loaded = SaveFile::loadWorldFromFileImp(path);
        if (!loaded || loaded->getResidents().size() != kResidents) state.SkipWithError("load failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_SaveJsonParseOnly(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string text = SaveFile::serialize(*w);
    SaveJson doc;
    for (auto _ : state) benchmark::DoNotOptimize(doc.parse(text));
}
BENCHMARK(BM_SaveJsonParseOnly)->Unit(benchmark::kMillisecond);
// The JSONCoding side: the world writes itself to the save writer and reads itself back from a
// node of the parsed document.
void BM_JsonCodingEncode(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    for (auto _ : state) {
        SaveJson::Writer out;
        w->encodeWithJson(out);
        benchmark::DoNotOptimize(out.text());
    }
}
BENCHMARK(BM_JsonCodingEncode)->Unit(benchmark::kMillisecond);

void BM_JsonCodingDecode(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string text = SaveFile::serialize(*w);
    SaveJson doc;
    doc.parse(text);
    for (auto _ : state) {
        engine::AutoreleasePool inner;
        engine::RefPtr<TarnWorld> loaded = TarnWorld::create();
        if (!loaded->initWithJson(doc, doc.root()) || loaded->getResidents().size() != kResidents)
            state.SkipWithError("decode failed");
    }
}
BENCHMARK(BM_JsonCodingDecode)->Unit(benchmark::kMillisecond);

// The same text read by a general JSON tree, for comparison: why the save file has its own reader.
void BM_GeneralJsonParseForComparison(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string text = SaveFile::serialize(*w);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text, nullptr, false));
}
BENCHMARK(BM_GeneralJsonParseForComparison)->Unit(benchmark::kMillisecond);
}  // namespace
