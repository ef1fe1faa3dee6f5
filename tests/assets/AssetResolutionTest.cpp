// Every picture, sound, font and name list the game can ask for must exist in the generated asset
// directory: as a frame of a sheet the start-up loads, or as a file. A missing asset fails here
// instead of showing up as a blank spot in the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FileText.h"

namespace {

// TOWER_ASSET_DIR must be defined by the build as a string. Paths are made by appending "/" and a
// name, so it needs no slash of its own.
const std::string kDir = TOWER_ASSET_DIR;

// Each name stands for a pair of files, the atlas name.json and its picture name.png. A frame in a
// sheet that is not listed here does not count as present.
const std::vector<std::string> kSheets = {
    "bigcoin", "smallcoin", "instantstock", "allwall",   "male",  "female",       "product_all",
    "alltaxi", "allshop_1", "allshop_2",    "allshop_3", "allui", "allbackground"};

// A missing path gives false, and so does a directory, so an empty name does not pass as the asset
// directory itself.
bool fileExists(const std::string& name) {
    return std::filesystem::is_regular_file(kDir + "/" + name);
}

// Fills a printf-style pattern with one value per conversion ("%s", "%d", "%04d").
std::string fill(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    // Counts the conversions filled so far; each one takes the next argument, from left to right.
    size_t a = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        // Skips the digits after the percent sign, so that j ends on the conversion letter. For
        // "%04d" the width is "04" and j stands on the d; for "%s" the width is empty.
        size_t j = i + 1;
        while (j < pattern.size() && (isdigit(static_cast<unsigned char>(pattern[j])))) ++j;
        std::string width = pattern.substr(i + 1, j - i - 1);
        // When the arguments run out the conversion is filled with an empty text. The two branches
        // differ in type, so the result is a temporary string, which this reference keeps alive to
        // the end of the loop body.
        const std::string& v = a < args.size() ? args[a++] : "";
        // Only a conversion with a width needs number formatting: "%04d" with "7" gives "0007".
        // Plain "%d" and "%s" paste the argument as it is, so numbers may stay strings throughout.
        if (pattern[j] == 'd' && !width.empty()) {
            char buf[32];
            // std::stoi throws on text that is not a number, so a padded conversion must be given
            // numeric values, such as those from range.
            std::snprintf(buf, sizeof buf, ("%" + width + "d").c_str(), std::stoi(v));
            out += buf;
        } else {
            out += v;
        }
        // Leaves i on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return out;
}

// Both ends are included: range(1, 3) gives "1", "2", "3". If hi is below lo the list is empty,
// and a family using it expands to no names at all.
std::vector<std::string> range(int lo, int hi) {
    std::vector<std::string> v;
    for (int i = lo; i <= hi; ++i) v.push_back(std::to_string(i));
    return v;
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's copy.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One name pattern and the values of each of its conversions; every combination is a name.
struct Family {
    std::string pattern;
    // One inner list per conversion, in the order the conversions stand in the pattern.
    std::vector<std::vector<std::string>> values;
};

// Builds the product of the value lists one conversion at a time, then fills the pattern once per
// combination. Lists of 26 and 3 values give 78 names.
std::vector<std::string> expand(const Family& f) {
    // Starts with one empty combination, not with none: the loops below extend what is already
    // there, so an empty start would leave every family without names.
    std::vector<std::vector<std::string>> combos = {{}};
    for (const auto& vals : f.values) {
        std::vector<std::vector<std::string>> next;
        for (const auto& c : combos)
            for (const auto& v : vals) {
                // Copies the shorter combination and adds one value to the copy. The last
                // conversion varies fastest: 1_1, 1_2, 1_3, 2_1 and so on.
                next.push_back(c);
                next.back().push_back(v);
            }
        combos.swap(next);
    }
    std::vector<std::string> names;
    for (const auto& c : combos) names.push_back(fill(f.pattern, c));
    return names;
}

// The table of names to check. A picture added to the game has to be added here too, or its
// absence goes unnoticed.
std::vector<Family> imageFamilies() {
    // Five numbers, 10000 to 10004, that lie outside the running numbers of the ordinary parts and
    // are therefore joined to them or listed separately below.
    const std::vector<std::string> costumes = range(10000, 10004);
    std::vector<Family> f;
    // catalogue rows per genre: 26, 8, 8, 7, 7, 9
    const int rows[6] = {26, 8, 8, 7, 7, 9};
    // Genres count from 1 in the file names while rows counts from 0, hence the g - 1. The six
    // genres have 65 rows in all, which makes 65 "_up" pictures, 195 product pictures and 24
    // walls.
    for (int g = 1; g <= 6; ++g) {
        std::string gs = std::to_string(g);
        // The genre is written into the pattern itself, which leaves the conversions to the
        // numbers that vary within the genre.
        f.push_back({gs + "_%d_up.png", {range(1, rows[g - 1])}});
        f.push_back({"product_" + gs + "_%d_%d.png", {range(1, rows[g - 1]), range(1, 3)}});
        f.push_back({"wall_" + gs + "_%d.png", {range(1, 4)}});
    }
    struct Sex {
        const char* p;
        // The initialisers below are positional, so the order of these fields must match them:
        // male has 12 heads, 14 hair, 24 faces, 4 clothes and 4 legs.
        int heads, hair, faces, clothes, legs;
    };
    // The two figures differ in their counts but share the name patterns. The male row expands to
    // 142 names and the female row to 224.
    for (Sex s : {Sex{"male", 12, 14, 24, 4, 4}, Sex{"female", 20, 18, 18, 14, 6}}) {
        // A list with a single value, so that "%s" is filled by the same mechanism as the numbers.
        std::vector<std::string> p = {s.p};
        f.push_back({"%s_%d_head_%d.png", {p, range(1, 2), range(1, s.heads)}});
        // Hair and faces have no middle number in their names, so the costume numbers can simply
        // follow the ordinary ones in one list.
        f.push_back({"%s_hair_%d.png", {p, join(range(1, s.hair), costumes)}});
        f.push_back({"%s_nose_mouth_%d.png", {p, join(range(1, s.faces), costumes)}});
        // Body and both arms share the clothes count, so a set of clothes is complete only if all
        // three pictures exist. An example is male_2_body_4.png.
        for (const char* part : {"body", "larm", "rarm"})
            f.push_back({std::string("%s_%d_") + part + "_%d.png", {p, range(1, 2), range(1, s.clothes)}});
        for (const char* part : {"lfoot", "rfoot"})
            f.push_back({std::string("%s_%d_") + part + "_%d.png", {p, range(1, 2), range(1, s.legs)}});
        // For the costume numbers the middle number is fixed at 1, unlike the ordinary parts
        // above, which are needed with both 1 and 2.
        for (const char* part : {"head", "body", "larm", "rarm", "lfoot", "rfoot"})
            f.push_back({std::string("%s_1_") + part + "_%d.png", {p, costumes}});
    }
    // The padded width matters: this gives bigcoin0001.png to bigcoin0024.png, and an unpadded
    // bigcoin1.png would be a different file.
    f.push_back({"bigcoin%04d.png", {range(1, 24)}});
    f.push_back({"smallcoin-%04d.png", {range(1, 22)}});
    f.push_back({"instantstock%04d.png", {range(1, 7)}});
    f.push_back({"elevator_%d.png", {range(1, 5)}});
    f.push_back({"elevator_icon_%d.png", {range(1, 5)}});
    f.push_back({"AptIcon_%d.png", {range(1, 6)}});
    f.push_back({"bucks%d.png", {range(1, 4)}});
    f.push_back({"colorPoint_%d.png", {range(1, 5)}});
    f.push_back({"colorRect_%d.png", {range(1, 5)}});
    // Three colours with the numbers 2 and 3 make six names; number 1 is not asked for.
    f.push_back({"button_%s_%d.png", {{"green", "yellow", "gray"}, range(2, 3)}});
    // single names
    f.push_back({"%s",
                 {{"hud_coin.png",
                   "hud_coin_s.png",
                   "hud_cash.png",
                   "hud_cash_s.png",
                   "hud_person.png",
                   "hud_shop.png",
                   "hud_elevator.png",
                   "hud_bux.png",
                   "hud_menu.png",
                   "moregame.png",
                   "hudbar_shop.png",
                   "hudbar_person.png",
                   "hudbar_coin.png",
                   "hudbar_cash.png",
                   "SettingBtn.png",
                   "elevator_tag.png",
                   "thinkbubble.png",
                   "bk_day.png",
                   "todo.png",
                   "findpeople.png",
                   "RedX.png",
                   "bluedialog.png",
                   "personnotfoundbk.png",
                   "elevator_reminder.png",
                   "arrow_back.png",
                   "elevator_down.png",
                   "elevator_up.png",
                   "taxiDoorNumber.png",
                   "dialogbubble_vert.png",
                   "moregames.png",
                   "roof.png",
                   "towerbottom.png",
                   "elevtag.png",
                   "floor_num.png",
                   "floorleft.png",
                   "lobby.png",
                   "lobbytop.png",
                   "lightleft.png",
                   "shop-status-background.png",
                   "blackcover.png",
                   "floorinprocess.png",
                   "stockingProgressBarBk.png",
                   "stockingProgressBarLine.png",
                   "shop-status-product.png",
                   "shop-status-money.png",
                   "shop-status-product-money.png",
                   "shop-status-restock.png",
                   "shop-status-restocking.png",
                   "crown.png",
                   "diamond.png",
                   "shopstar.png",
                   "bigcoin.png",
                   "smallcoin.png",
                   "instantstock.png",
                   "blank.png",
                   "dialogsmall.png",
                   "dialogperson.png",
                   "circle.png",
                   "maindialog_long.png",
                   "tabselected_140.png",
                   "tabselected_vert.png",
                   "tabnormal_vert.png",
                   "personframe.png",
                   "tabempty.png",
                   "tabnormal_120.png",
                   "bonus-purple.png",
                   "tabempty_120.png",
                   "skillbk.png",
                   "line.png",
                   "productprice.png",
                   "truck.png",
                   "truck_gray.png",
                   "progressViewBar.png",
                   "progressViewBk.png",
                   "star.png",
                   "star_gray.png",
                   "shadow.png",
                   "instantstock_static.png",
                   "highlightView.png",
                   "personproperty.png",
                   "tableheader.png",
                   "bestmatch.png",
                   "dreamjobbk.png",
                   "newfloor.png",
                   "newfloor_2.png",
                   "forsaleframe.png",
                   "maindialog_640.png",
                   "checkmark.png",
                   "checkmark2.png",
                   "dailygift.png",
                   "elevator_logo.png",
                   "elevatorframe.png",
                   "testdrive.png",
                   "padlock-gold.png",
                   "buycash.png",
                   "coins.png",
                   "okbtn.png",
                   "namefield.png",
                   "sexfemale_normal.png",
                   "sexfemale_sel.png",
                   "sexmale_normal.png",
                   "sexmale_sel.png",
                   "arrow_back2.png",
                   "arrow_front.png",
                   "avatarsel.png",
                   "avatarbk.png"}}});
    return f;
}

class GeneratedAssets : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite and collects the frame names that resolves
    // looks up later.
    static void SetUpTestSuite() {
        // No SDL subsystem is started: loading pictures, sounds and fonts needs neither a window
        // nor an audio device, so the tests can run on a machine without either.
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        for (const std::string& sheet : kSheets) {
            // The last argument turns exceptions off, so bad JSON comes back as a discarded value
            // instead of ending the whole suite.
            auto doc = nlohmann::json::parse(readAll(kDir + "/" + sheet + ".json"), nullptr, false);
            // A bad sheet is skipped quietly here because set-up is not the place to report it;
            // the sheet test below parses it again and fails with its name.
            if (doc.is_discarded() || !doc.contains("frames") || !doc["frames"].is_object()) continue;
            // The frames of all sheets share one set, so a name resolves whichever sheet holds it.
            for (auto it = doc["frames"].begin(); it != doc["frames"].end(); ++it) frames().insert(it.key());
        }
    }
    // Shuts down in the reverse order of the start, the add-on libraries before SDL itself.
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    // A name is good if it is a frame of a loaded sheet or a file of its own; which of the two
    // does not matter to the tests.
    static bool resolves(const std::string& name) { return frames().count(name) || fileExists(name); }
    // The set is a local static, created on first use and shared by the whole suite. The static
    // set-up function and the tests therefore work on the same object without a definition outside
    // the class.
    static std::set<std::string>& frames() {
        static std::set<std::string> names;
        return names;
    }
};

// Checks the atlas description against the picture and against itself: sizes, frame positions and
// trim data must agree.
TEST_F(GeneratedAssets, EverySheetIsAReadableAtlasWithinTheSizeLimit) {
    for (const std::string& sheet : kSheets) {
        SCOPED_TRACE(sheet);
        auto doc = nlohmann::json::parse(readAll(kDir + "/" + sheet + ".json"), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "unreadable " << sheet << ".json";
        // Must come before the size is read: indexing a missing key here would insert a null, and
        // calling value on a null throws.
        ASSERT_TRUE(doc.contains("meta") && doc["meta"].contains("size"));
        // Guards against a description that was paired with another sheet's picture.
        EXPECT_EQ(doc["meta"].value("image", ""), sheet + ".png");
        int w = doc["meta"]["size"].value("w", 0), h = doc["meta"]["size"].value("h", 0);
        EXPECT_LE(w, 4096);
        EXPECT_LE(h, 4096);
        // The art is drawn at half size: every sheet keeps its picture at half size, to be doubled.
        EXPECT_TRUE(doc["meta"].value("halfSize", false));
        // The sizes in the JSON are in full-size pixels. A sheet described as 2048 wide therefore
        // needs a PNG 1024 wide, since 1024 * 2 = 2048.
        const int stored = doc["meta"].value("halfSize", false) ? 2 : 1;
        SDL_Surface* img = IMG_Load((kDir + "/" + sheet + ".png").c_str());
        ASSERT_NE(img, nullptr) << IMG_GetError();
        EXPECT_EQ(img->w * stored, w);
        EXPECT_EQ(img->h * stored, h);
        // The picture is needed for its size alone, and is freed before the next ASSERT, which
        // could leave the function early.
        SDL_FreeSurface(img);
        ASSERT_TRUE(doc["frames"].is_object());
        EXPECT_FALSE(doc["frames"].empty());
        for (auto it = doc["frames"].begin(); it != doc["frames"].end(); ++it) {
            const auto& fr = it.value()["frame"];
            // The defaults are values that cannot pass, so a missing key fails the check below
            // just as a wrong one does.
            int x = fr.value("x", -1), y = fr.value("y", -1), fw = fr.value("w", 0), fh = fr.value("h", 0);
            // A frame may touch the edge: with w = 160, a frame at x = 100 may be 60 wide but not
            // 61.
            EXPECT_TRUE(x >= 0 && y >= 0 && fw > 0 && fh > 0 && x + fw <= w && y + fh <= h)
                << it.key() << " lies outside its sheet";
            // A cell is the whole picture, or a cut of it lying inside it at spriteSourceSize.
            const auto& cut = it.value()["spriteSourceSize"];
            // The size of the picture before its transparent border was cut away. The cut's offset
            // and size have to fit inside it.
            const int sw = it.value()["sourceSize"].value("w", 0),
                      sh = it.value()["sourceSize"].value("h", 0);
            const int cx = cut.value("x", -1), cy = cut.value("y", -1);
            // The cut has the size of the cell in the sheet, because trimming moves pixels and
            // does not scale them.
            EXPECT_EQ(cut.value("w", 0), fw) << it.key();
            EXPECT_EQ(cut.value("h", 0), fh) << it.key();
            EXPECT_TRUE(cx >= 0 && cy >= 0 && cx + fw <= sw && cy + fh <= sh)
                << it.key() << " cut leaves its picture";
            // The flag must be true exactly when the cell is smaller than its picture: a 40 by 60
            // cell of a 64 by 64 picture has to say true. A missing flag is read as true, so an
            // uncut frame must state false.
            EXPECT_EQ(it.value().value("trimmed", true), fw != sw || fh != sh) << it.key();
        }
    }
}

// Nine-slice draws stretch the whole cell and know nothing of trim offsets.
TEST_F(GeneratedAssets, NineSlicePicturesAreStoredWhole) {
    // Remembers which names were met at all. Without it the test would pass if the picture were in
    // no sheet.
    std::set<std::string> found;
    for (const std::string& sheet : kSheets) {
        auto doc = nlohmann::json::parse(readAll(kDir + "/" + sheet + ".json"), nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        for (const std::string name : {"bluedialog.png"}) {
            if (!doc["frames"].contains(name)) continue;
            found.insert(name);
            // A missing flag counts as trimmed and fails, so the sheet has to say outright that
            // the picture is whole.
            EXPECT_FALSE(doc["frames"][name].value("trimmed", true)) << name << " in " << sheet;
        }
    }
    // Must equal the length of the name list above. Being a set, it counts a picture found in two
    // sheets once.
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(GeneratedAssets, EveryImageNameTheGameUsesResolves) {
    size_t checked = 0;
    for (const Family& fam : imageFamilies()) {
        // Missing names are gathered per family, so a lost series gives one failure with its
        // pattern instead of one per picture.
        std::vector<std::string> missing;
        for (const std::string& name : expand(fam)) {
            ++checked;
            if (!resolves(name)) missing.push_back(name);
        }
        std::string list;
        // Eight examples are enough to recognise the gap; the message gives the full number beside
        // them.
        for (size_t i = 0; i < missing.size() && i < 8; ++i) list += " " + missing[i];
        EXPECT_TRUE(missing.empty()) << fam.pattern << ": " << missing.size() << " missing:" << list;
    }
    // Guards the table itself, as an empty one would pass the loop above. It now makes 845 names:
    // 284 for the genres, 366 for the figures and 195 others. Losing the genre block would leave
    // 561 and fail.
    EXPECT_GT(checked, 800u);  // the table expands to every catalogue row and figure part
}

TEST_F(GeneratedAssets, FigurePartsOfOneSetShareOneCanvas) {
    // the figure centres every part's canvas on its origin, so all parts must be the same size
    // (the stored cells are cut to their visible pixels; the canvas is the untrimmed picture)
    for (const std::string sheet : {"male", "female"}) {
        auto doc = nlohmann::json::parse(readAll(kDir + "/" + sheet + ".json"), nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        // Negative means not yet known; the first frame of each sheet sets the size for the rest.
        // The male and female canvases are not compared with each other.
        int w = -1, h = -1;
        for (auto it = doc["frames"].begin(); it != doc["frames"].end(); ++it) {
            // Uses sourceSize, not frame, because the trimmed cells differ in size even when the
            // canvases agree.
            int fw = it.value()["sourceSize"].value("w", 0), fh = it.value()["sourceSize"].value("h", 0);
            if (w < 0) w = fw, h = fh;
            EXPECT_EQ(fw, w) << it.key();
            EXPECT_EQ(fh, h) << it.key();
        }
    }
}

// The samples of a generated mono 16-bit sound, a WAV or an Ogg Vorbis file; empty if it does not
// decode. `format` tells the rate and channels.
std::vector<int16_t> monoSamples(const std::string& file, SDL_AudioSpec& format) {
    std::vector<int16_t> out;
    const std::string path = kDir + "/" + file;
    // The length test comes first because size() - 4 would wrap around for a shorter name.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0) {
        OggVorbis_File vf;
        // On failure the result is empty and format is left untouched, so callers must check for
        // samples before they read format.
        if (ov_fopen(path.c_str(), &vf) != 0) return out;
        const vorbis_info* info = ov_info(&vf, -1);
        // Clears the fields that the Ogg branch does not fill. After it the rate and the channel
        // count are the ones that mean something.
        format = {};
        format.freq = int(info->rate);
        format.channels = Uint8(info->channels);
        char buf[8192];
        int section = 0;
        long got;
        // Asks for little-endian, two-byte, signed samples, matching int16_t on a little-endian
        // machine. ov_read returns a count of bytes, so buf + got marks the end; zero at the end
        // of the stream or a negative error code stops the loop.
        while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0)
            out.insert(out.end(), reinterpret_cast<int16_t*>(buf), reinterpret_cast<int16_t*>(buf + got));
        // Also closes the file that ov_fopen opened.
        ov_clear(&vf);
        return out;
    }
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buf, &len)) return out;
    // len counts bytes, so half of it is the number of 16-bit samples. They are copied out because
    // the buffer belongs to SDL and is freed next.
    out.assign(reinterpret_cast<int16_t*>(buf), reinterpret_cast<int16_t*>(buf) + len / 2);
    SDL_FreeWAV(buf);
    return out;
}

TEST_F(GeneratedAssets, EverySoundResolvesByNameOrSameStem) {
    for (const std::string name :
         {"backgroundmusic.mp3", "menu_click.wav", "avatar_job.wav", "avatar_fire.wav", "taxi_arrive.wav",
          "shop_get_money.wav", "shop_menu_apartment.wav", "shop_menu_apparel.wav",
          "shop_menu_entertainment.wav", "shop_menu_restaurant.wav", "shop_menu_retail.wav",
          "shop_menu_service.wav"}) {
        std::string stem = name.substr(0, name.rfind('.'));
        std::string found;
        // The exact name wins, then the same stem as .ogg, .wav and .mp3 in that order. So
        // "backgroundmusic.mp3" is satisfied by backgroundmusic.ogg.
        for (const std::string& cand : {name, stem + ".ogg", stem + ".wav", stem + ".mp3"})
            if (found.empty() && fileExists(cand)) found = cand;
        ASSERT_FALSE(found.empty()) << name;
        SDL_AudioSpec format;
        // Existing is not enough, the sound must yield samples. A real MP3 stream would go to
        // SDL_LoadWAV and come back empty, so the file found has to be a WAV or an Ogg Vorbis one.
        EXPECT_FALSE(monoSamples(found, format).empty()) << found << " does not decode";
    }
}

// The root mean square, used as loudness: samples 3 and 4 give sqrt(25 / 2), about 3.54. The sum
// is divided by count even if the samples end sooner, so callers pass ranges that lie inside the
// sound and are not empty.
double rmsOf(const std::vector<int16_t>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < s.size(); ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(count));
}

// The tune plays for hours: two to three minutes before it repeats, no jump where it joins, no
// part much louder than another, and quieter than the effects it plays under.
TEST_F(GeneratedAssets, BackgroundTuneIsLongSeamlessAndUnderTheEffects) {
    SDL_AudioSpec format;
    const std::vector<int16_t> tune = monoSamples("backgroundmusic.ogg", format);
    ASSERT_FALSE(tune.empty());
    EXPECT_EQ(format.freq, 22050);
    EXPECT_EQ(format.channels, 1);
    // Samples equal frames here because the tune is mono. At 22050 per second, 120 to 180 seconds
    // means 2,646,000 to 3,969,000 samples.
    const double seconds = double(tune.size()) / format.freq;
    EXPECT_GE(seconds, 120);
    EXPECT_LE(seconds, 180);

    // The join: the step from the last sample to the first is no bigger than the tune's own
    // steps, and the loudness on either side of it matches.
    int maxStep = 0;
    // The largest jump between neighbours inside the tune, as a yardstick for the join. The
    // samples are widened to int before the subtraction, so even opposite extremes do not
    // overflow.
    for (size_t i = 1; i < tune.size(); ++i) maxStep = std::max(maxStep, std::abs(tune[i] - tune[i - 1]));
    // The limit is half of that largest jump: if it is 3000, the join may jump by 1500 at most.
    EXPECT_LE(std::abs(tune.front() - tune.back()), maxStep / 2);
    // Half a second, 11025 samples, on each side of the join.
    const size_t half = format.freq / 2;
    const double before = rmsOf(tune, tune.size() - half, half), after = rmsOf(tune, 0, half);
    // 3 dB is a ratio of about 1.41. The absolute value makes a rise at the join count like a
    // drop.
    EXPECT_LT(std::fabs(20 * std::log10(before / after)), 3.0) << "dB across the loop point";

    // Eight-second stretches stay within 6 dB of each other.
    const size_t stretch = format.freq * 8;
    // Starts above any loudness 16-bit samples can reach, so the first stretch replaces it.
    double quietest = 1e9, loudest = 0;
    // Steps through whole stretches of 176400 samples and leaves out a shorter rest at the end,
    // which could distort the comparison. A tune of 120 seconds gives 15 of them.
    for (size_t at = 0; at + stretch <= tune.size(); at += stretch) {
        quietest = std::min(quietest, rmsOf(tune, at, stretch));
        loudest = std::max(loudest, rmsOf(tune, at, stretch));
    }
    // 6 dB is a factor of about 2. A wholly silent stretch makes the ratio infinite and fails too.
    EXPECT_LT(20 * std::log10(loudest / quietest), 6.0);

    // Under the effects: its loudness below the quietest effect's.
    const double tuneRms = rmsOf(tune, 0, tune.size());
    // Loudness is compared on the stored samples, so it says nothing about any volume set at play
    // time. Each effect is checked alone, so a failure names the one that is too quiet.
    for (const char* effect : {"menu_click.wav", "avatar_job.wav", "shop_get_money.wav", "taxi_arrive.wav"}) {
        SDL_AudioSpec f;
        const std::vector<int16_t> e = monoSamples(effect, f);
        ASSERT_FALSE(e.empty()) << effect;
        EXPECT_LT(tuneRms, rmsOf(e, 0, e.size())) << effect;
    }
}

TEST_F(GeneratedAssets, EveryFontNameMapsToAFontWithTheGlyphsTheTextsUse) {
    auto map = nlohmann::json::parse(readAll(kDir + "/fonts.json"), nullptr, false);
    ASSERT_FALSE(map.is_discarded()) << "unreadable fonts.json";
    for (const std::string name : {"UbuntuTitling-Bold.ttf", "faktos.ttf", "Faktos", "showg.ttf",
                                   "Frutiger_CE_65_Bold.ttf", "default"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(map.contains(name) && map[name].is_object());
        std::string file = map[name].value("file", "");
        // A plain name is looked up in the asset directory, while a path starting with "/" is used
        // as it is. An empty entry stays empty and fails to open below.
        if (!file.empty() && file[0] != '/') file = kDir + "/" + file;
        // The index picks one face from a file that holds several; 0 is the first and suits an
        // ordinary font file.
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, map[name].value("index", 0));
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        std::string lacking;
        // Walks the 95 printable ASCII characters, from space to tilde, and collects the absent
        // ones so that one message shows them all.
        for (Uint32 ch = 0x20; ch <= 0x7e; ++ch)
            if (!TTF_GlyphIsProvided32(font, ch)) lacking += char(ch);
        EXPECT_EQ(lacking, "") << "glyphs missing from " << file;
        TTF_CloseFont(font);
    }
    ASSERT_TRUE(map.contains("cjk"));
    // Here the path goes to SDL_ttf as written, without the asset directory in front.
    TTF_Font* cjk = TTF_OpenFontIndex(map["cjk"].value("file", "").c_str(), 16, map["cjk"].value("index", 0));
    ASSERT_NE(cjk, nullptr) << TTF_GetError();
    // A sample of four characters, not proof that the font covers each name in the Chinese lists.
    for (Uint32 ch : {0x738bu /*王*/, 0x4f1fu /*伟*/, 0x82b3u /*芳*/, 0x6b27u /*欧*/})
        EXPECT_TRUE(TTF_GlyphIsProvided32(cjk, ch)) << ch;
    TTF_CloseFont(cjk);
}

struct NameList {
    const char* file;
    // Separates the names in the file.
    char delimiter;
    // The other line-break character, which must not occur anywhere in the file.
    char forbidden;
};

TEST_F(GeneratedAssets, NameListsUseTheirDelimiterAndHaveNoEmptyNames) {
    // The lists without a language suffix are split at carriage returns and the zh_CN ones at line
    // feeds, so saving a list with an editor that converts line ends breaks it.
    for (NameList l :
         {NameList{"male.txt", '\r', '\n'}, NameList{"female.txt", '\r', '\n'},
          NameList{"lastname.txt", '\r', '\n'}, NameList{"male_zh_CN.txt", '\n', '\r'},
          NameList{"female_zh_CN.txt", '\n', '\r'}, NameList{"lastname_zh_CN.txt", '\n', '\r'}}) {
        SCOPED_TRACE(l.file);
        std::string text = readAll(kDir + "/" + l.file);
        ASSERT_FALSE(text.empty());
        // the loader keeps any other line break inside the names
        EXPECT_EQ(text.find(l.forbidden), std::string::npos);
        std::vector<std::string> names;
        size_t start = 0;
        // Runs one step past the text so that a last name without a delimiter after it is still
        // taken.
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == l.delimiter) {
                // A delimiter at the very end adds no empty name: for "Ann\rBob\r" start is 8 at
                // the end, equal to the size, and nothing is pushed. Two delimiters in a row do
                // push one, which is counted below.
                if (i < text.size() || start < text.size()) names.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        size_t empty = 0, spaced = 0;
        for (const auto& n : names) {
            empty += n.empty();
            // The emptiness test has to come first, as front and back need at least one character.
            spaced += !n.empty() && (n.front() == ' ' || n.back() == ' ');
        }
        EXPECT_EQ(empty, 0u);
        EXPECT_EQ(spaced, 0u);
        EXPECT_GE(names.size(), 200u);
        // A set drops repeats, so it is smaller than the list as soon as one name occurs twice.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << "duplicate names";
    }
}

}  // namespace
