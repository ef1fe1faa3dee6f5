// Saving and loading a large world: 1000 floors, 2500 residents (five in every apartment) with
// generated looks. Each must fit in one 60 Hz frame (16.7 ms) because both run on the main thread.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "BigTower.h"
#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/SaveJson.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

namespace {

constexpr size_t kResidents = bigtower::kFloors / 2 * TarnShop::kMaxResidents;

engine::RefPtr<TarnWorld> bigWorld() {
    return bigtower::build();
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
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the periodic save costs the frame: serialising and handing the text to the writer thread,
// which keeps the backup, writes, flushes and renames while the next frames run.
void BM_AutosaveOnTheMainThread(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto w = bigWorld();
    const std::string path = benchPath();
    for (auto _ : state) {
        if (!SaveFile::saveInBackground(*w, path)) state.SkipWithError("save refused");
        state.PauseTiming();
        if (!SaveFile::waitForWrites()) state.SkipWithError("write failed");
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    std::filesystem::remove(SaveFile::backupPath(path));
}
BENCHMARK(BM_AutosaveOnTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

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
