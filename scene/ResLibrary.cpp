/*
 * Loads the game's sheets and sounds in two stages. loadResource adds most sheets at once and
 * hands the rest to the frame cache as pending; loadPutOff adds those pending sheets and preloads
 * the effects, so it belongs after loadResource. Both skip the sounds when there is no audio
 * device.
 */
#include "scene/ResLibrary.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/TarnUtility.h"

ResLibrary* ResLibrary::sharedLib() {
    static ResLibrary* lib = new ResLibrary();  // lives until the process ends
    return lib;
}

const std::vector<std::string>& ResLibrary::sheetNames() {
    static const std::vector<std::string> names = {
        "bigcoin.plist",   "smallcoin.plist",   "instantstock.plist", "allwall.plist",   "male.plist",
        "female.plist",    "product_all.plist", "alltaxi.plist",      "allshop_1.plist", "allshop_2.plist",
        "allshop_3.plist", "allui.plist",       "allbackground.plist"};
    return names;
}

const std::vector<std::string>& ResLibrary::effectNames() {
    static const std::vector<std::string> names = {
        "menu_click.wav",           "avatar_job.wav",        "taxi_arrive.wav",
        "shop_menu_apartment.wav",  "shop_menu_apparel.wav", "shop_menu_entertainment.wav",
        "shop_menu_restaurant.wav", "shop_menu_retail.wav",  "shop_menu_service.wav"};
    return names;
}

bool ResLibrary::isPutOff(const std::string& sheet) {
    // Compares the plain names from sheetNames, so a name must be tested before nameAdapter has
    // changed it.
    return sheet == "bigcoin.plist" || sheet == "smallcoin.plist" || sheet == "instantstock.plist";
}

int ResLibrary::loadResource() {
    std::vector<std::string> now, later;
    // Splits the thirteen names into ten for now and three for later, keeping their order within
    // each group.
    for (const std::string& sheet : sheetNames())
        (isPutOff(sheet) ? later : now).push_back(TarnUtility::nameAdapter(sheet));
    auto& frames = engine::SpriteFrameCache::instance();
    // Decoded side by side on worker threads; the frames are added in this order.
    const int loaded = frames.addSpriteFramesWithFiles(now);
    frames.addSpriteFramesLater(later);
    auto& audio = engine::AudioEngine::instance();
    if (audio.isAvailable()) audio.preloadBackgroundMusic(kMusic);
    // Counts only the sheets added now; those put off are counted by loadPutOff.
    return loaded;
}

int ResLibrary::loadPutOff() {
    const int loaded = engine::SpriteFrameCache::instance().addPendingSheets();
    auto& audio = engine::AudioEngine::instance();
    if (audio.isAvailable())
        for (const std::string& effect : effectNames()) audio.preloadEffect(effect);
    return loaded;
}
