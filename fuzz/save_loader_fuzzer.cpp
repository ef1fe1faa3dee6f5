// libFuzzer target for the save loader. For any bytes:
//  - the save file's reader accepts exactly what a general JSON parser accepts (apart from
//    nesting deeper than its limit) and reads the same values;
//  - a world that comes out saves to a document that loads back to the same document;
//  - the loaded world ticks, with the clock before, at and long after its timers, and prices its
//    timers, so start times and periods from the file reach the timer arithmetic;
//  - nothing crashes or hits undefined behaviour (ASan, UBSan).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/JsonLimits.h"
#include "model/SaveFile.h"
#include "model/SaveJson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "tests/model/SaveJsonOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    SaveJson doc;
    const bool ours = doc.parse(text);
    const nlohmann::json general = nlohmann::json::parse(text, nullptr, false);
    const bool theirs = !general.is_discarded();
    if (ours && !theirs) std::abort();
    if (!ours && theirs && engine::JsonLimits::nestingWithin(text, SaveJson::kMaxDepth)) std::abort();
    if (ours && toGeneral(doc, doc.root()) != general) std::abort();

    engine::Random::seed(1);  // a document without an avatar draws a new one
    engine::AutoreleasePool pool;
    auto world = SaveFile::parseWorld(text);
    if (!world) return 0;
    const std::string saved = SaveFile::serialize(*world);
    auto again = SaveFile::parseWorld(saved);
    if (!again) std::abort();  // what the writer writes, the reader must read
    if (SaveFile::serialize(*again) != saved) std::abort();

    // A few ticks: now, a clock gone back a year, and ten years on.
    for (int64_t now :
         {int64_t{1700000000}, int64_t{1700000000} - 31536000, int64_t{1700000000} + 315360000}) {
        engine::ManualClock clock(now);
        world->update(1.0f, GameDate::at(now));
        for (const auto& shop : world->getShops()) {
            if (shop->cashNeeded2FinishRestockingProducts() < 0) std::abort();
            if (shop->cashNeeded2FinishConstruction() < 0) std::abort();
            for (int32_t slot = 0; slot < 3; ++slot)
                if (shop->cashNeeded2FinishProduct(slot) < 0) std::abort();
        }
    }
    return 0;
}
