/*
 * Builds random persons and rolls whether a newcomer is a VIP or a rich visitor. One run of random
 * numbers becomes sex, name, skills, looks, dream job and wanted floor, and later steps use
 * earlier results. Floors are read through a GeneratorTower pointer; the ForWorld calls wrap a
 * world in a short-lived adapter, install it and put the former pointer back on return. Name lists
 * are read at construction and on a language switch, with built-in names standing in for a list
 * without names. The steps share one random source, so adding, dropping or reordering a draw
 * shifts the results after it.
 */
#include "model/TarnGenerator.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Random.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Translator.h"
#include "model/ObjectDefs.h"
#include "model/ShopGenre.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"

namespace {

// r mod k for a fresh draw. A draw is always taken, so the order of later draws does not depend
// on k (k is 0 only in a tower without finished floors or an unfilled catalogue).
uint32_t draw(uint32_t k) {
    uint32_t r = engine::Random::next();
    return k == 0 ? 0 : r % k;
}

// The fallback must hold at least one entry: with an empty one, draw(0) gives 0 and from[0] would
// read past the end.
const std::string& pick(const TarnGenerator::NameList& list, const TarnGenerator::NameList& fallback) {
    const auto& from = list.empty() ? fallback : list;
    return from[draw(static_cast<uint32_t>(from.size()))];
}

bool hasAnyName(const TarnGenerator::NameList& list) {
    return std::any_of(list.begin(), list.end(), [](const std::string& s) { return !s.empty(); });
}

// A world's floors as the generator reads them.
class WorldTower : public GeneratorTower {
  public:
    // Keeps a reference to the world's own shop vector, so the world must outlive the adapter.
    // Door numbers index that vector unchecked; callers stay within 0 to floorCount() - 1.
    explicit WorldTower(const TarnWorld& world) : shops_(world.getShops()) {}
    int32_t floorCount() const override { return static_cast<int32_t>(shops_.size()); }
    int32_t floorGenre(int32_t door) const override {
        return shops_[static_cast<size_t>(door)]->getShopGenre();
    }
    bool floorUnderConstruction(int32_t door) const override {
        return shops_[static_cast<size_t>(door)]->getStatus() == ShopStatusUnderConstruction;
    }
    int32_t floorResidentCount(int32_t door) const override {
        return static_cast<int32_t>(shops_[static_cast<size_t>(door)]->getResidents().size());
    }

  private:
    const std::vector<engine::RefPtr<TarnShop>>& shops_;
};

// Points the generator at a tower for the length of one call.
class TowerScope {
  public:
    TowerScope(TarnGenerator& gen, const GeneratorTower* tower) : gen_(gen), saved_(gen.getTower()) {
        gen_.setTower(tower);
    }
    ~TowerScope() { gen_.setTower(saved_); }

  private:
    TarnGenerator& gen_;
    const GeneratorTower* saved_;
};

}  // namespace

engine::RefPtr<TarnPerson> TarnGenerator::newComerForWorld(const TarnWorld& world, int32_t doorNumber,
                                                           bool setUpFigure) {
    WorldTower tower(world);
    // Declared after `tower` on purpose: locals are destroyed in reverse order, so the old pointer
    // is restored before the adapter it replaced goes away.
    TowerScope scope(*this, &tower);
    return newRandomComersetupScene(doorNumber, setUpFigure);
}

void TarnGenerator::randomVIPTypeForWorld(const TarnWorld& world, TarnPerson* person) {
    WorldTower tower(world);
    TowerScope scope(*this, &tower);
    randomVIPType(person);
}

TarnGenerator* TarnGenerator::sharedInstance() {
    static TarnGenerator* shared = new TarnGenerator();  // lives for the whole process
    return shared;
}

TarnGenerator::TarnGenerator() : chinese_(VekoConfig::isChineseLocale()) {
    loadLists();
}

void TarnGenerator::useChineseNames(bool chinese) {
    if (chinese == chinese_) return;
    // Must be set before loadLists, which chooses the files, the delimiter and the fallback names
    // by this flag.
    chinese_ = chinese;
    loadLists();
}

void TarnGenerator::loadLists() {
    // Starts afresh so that the record covers only the language now loaded.
    missing_.clear();
    static const char* const kFiles[2][3] = {
        {"male.txt", "female.txt", "lastname.txt"},
        {"male_zh_CN.txt", "female_zh_CN.txt", "lastname_zh_CN.txt"},
    };
    const char delimiter = chinese_ ? '\n' : '\r';
    NameList* lists[3] = {&male_, &female_, &last_};
    for (int i = 0; i < 3; ++i) {
        const char* file = kFiles[chinese_ ? 1 : 0][i];
        // The result can be ignored: a failed read leaves the list empty, and the name check below
        // catches that together with files holding only blank pieces.
        loadNameFilelist(file, *lists[i], delimiter);
        // A missing file, or one without a single name, would leave nothing sensible to draw.
        if (!hasAnyName(*lists[i])) {
            missing_.push_back(file);
            *lists[i] = fallbackList(i, chinese_);
        }
    }
}

bool TarnGenerator::loadNameFilelist(const std::string& fileName, NameList& list, char delimiter) {
    list.clear();
    auto text = engine::FileUtils::instance().readResource(fileName);
    if (!text) return false;
    size_t start = 0;
    // With '\r' as delimiter, "Ann\r\rBob\r" gives "Ann", "" and "Bob": the pieces end at 3, 4 and
    // 8, and start then equals the size 9, so no tail is added.
    for (size_t i = 0; i < text->size(); ++i) {
        if ((*text)[i] == delimiter) {
            list.emplace_back(*text, start, i - start);
            start = i + 1;
        }
    }
    if (start < text->size()) list.emplace_back(*text, start);
    return true;
}

const TarnGenerator::NameList& TarnGenerator::fallbackList(int which, bool chinese) {
    static const NameList kLatin[3] = {
        {"Adam", "Bruno", "Carlo", "Dario", "Emil", "Felix", "Hugo", "Ivan"},
        {"Alma", "Bea", "Clara", "Dana", "Elsa", "Flora", "Greta", "Ida"},
        {"Berg", "Costa", "Dahl", "Ferro", "Holm", "Lind", "Moro", "Vale"},
    };
    static const NameList kChinese[3] = {
        {"伟", "强", "磊", "军", "洋"},
        {"芳", "娜", "静", "丽", "敏"},
        {"王", "李", "张", "刘", "陈"},
    };
    which = std::clamp(which, 0, 2);
    return chinese ? kChinese[which] : kLatin[which];
}

std::string TarnGenerator::randomName(int32_t sex) {
    const int firstWhich = sex != 0 ? 1 : 0;
    // First and last name are drawn in separate statements, which fixes their order; as operands
    // of one expression they could be evaluated either way round.
    std::string first = pick(firstWhich ? female_ : male_, fallbackList(firstWhich, chinese_));
    std::string last = pick(last_, fallbackList(2, chinese_));
    return chinese_ ? last + first : first + " " + last;
}

void TarnGenerator::randomSkills(TarnPerson::Skills& skills) {
    for (auto& s : skills) s = static_cast<int32_t>(draw(5)) + 1;
}

// Slot 0 gets 1 or 2, and slots 1 to 5 get 1 up to the limit for that sex, such as 1 to 12 for a
// male head. The slots from 6 on are left alone. The limits follow the slot order that
// TarnPerson::imagePartName reads.
void TarnGenerator::randomImagePartssex(TarnPerson::ImageParts& parts, int32_t sex) {
    static const uint32_t kMale[5] = {12, 14, 24, 4, 4};
    static const uint32_t kFemale[5] = {20, 18, 18, 14, 6};
    const uint32_t* ranges = sex != 0 ? kFemale : kMale;
    parts[0] = static_cast<int32_t>(draw(2)) + 1;
    for (int i = 0; i < 5; ++i) parts[i + 1] = static_cast<int32_t>(draw(ranges[i])) + 1;
}

bool TarnGenerator::randomDreamJobshopGenreshopTypeInGenre(const TarnPerson::Skills& skills, int32_t* genre,
                                                           int32_t* typeInGenre) {
    if (!genre || !typeInGenre) return false;
    // Starting from at least 0 means negative skills cannot win, and the strict comparison below
    // keeps the first of equal values. Skills {2, 5, 1, 5, 3} give index 1, hence genre 3, and the
    // type is drawn from count entry 2.
    int32_t best = std::max(skills[0], 0);
    int index = 0;
    for (int i = 1; i < TarnPerson::kSkillCount; ++i) {
        if (skills[i] > best) {
            best = skills[i];
            index = i;
        }
    }
    ObjectDefs::sharedObjectDefs();  // the per-genre counts are filled with the catalogue
    *genre = index + 2;
    *typeInGenre =
        static_cast<int32_t>(draw(static_cast<uint32_t>(std::max(SHOP_COUNT_EACH_GERNE[*genre - 1], 0))));
    return true;
}

bool TarnGenerator::topFloorUnderConstruction() const {
    if (!tower_) return false;
    int32_t n = tower_->floorCount();
    return n > 0 && tower_->floorUnderConstruction(n - 1);
}

int32_t TarnGenerator::drawTargetDoor() {
    int32_t n = tower_ ? std::max(tower_->floorCount(), 0) : 0;
    // A top floor still being built is left out of the draw: 7 floors with the last unfinished
    // give m = 6 and doors 0 to 5. Without floors the door is 0.
    int32_t m = topFloorUnderConstruction() ? n - 1 : n;
    int32_t door = static_cast<int32_t>(draw(static_cast<uint32_t>(m)));
    // Taken even when m is below 6, so this method uses two draws whatever the size of the tower.
    uint32_t r2 = engine::Random::next();
    // From 6 usable floors on, one roll in five sends the newcomer to the lowest apartment floor
    // with at most 4 residents. If there is none, the door drawn first stands.
    if (m >= 6 && r2 % 5 == 0) {
        for (int32_t i = 0; i < m; ++i) {
            if (tower_->floorGenre(i) == ShopGenreApartment && tower_->floorResidentCount(i) <= 4) {
                door = i;
                break;
            }
        }
    }
    return door;
}

// Takes 15 draws: 1 for sex, 2 for the name, 5 for skills, 6 for looks and 1 for the dream job
// type. Sex comes first because name and looks depend on it, and skills precede the dream job
// derived from them.
engine::RefPtr<TarnPerson> TarnGenerator::newRandomComersetupScene(int32_t doorNumber, bool setUpFigure) {
    auto person = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    person->setPersonID(-1);
    const int32_t sex = static_cast<int32_t>(draw(2));
    person->setSex(sex);
    person->setName(randomName(sex));
    person->setVipType(VIPTypeNone);
    randomSkills(person->getSkills());
    randomImagePartssex(person->getImageParts(), sex);
    int32_t genre = -1, type = -1;
    randomDreamJobshopGenreshopTypeInGenre(person->getSkills(), &genre, &type);
    person->setDreamJobShopGenre(genre);
    person->setDreamJobShopTypeInGenre(type);
    // A given door skips drawTargetDoor and its two draws; -1 brings the total to 17.
    person->setTargetDoorNumber(doorNumber != -1 ? doorNumber : drawTargetDoor());
    if (setUpFigure) person->setUpSceneObjects(layoutScale_);
    return person;
}

void TarnGenerator::randomVIPType(TarnPerson* person) {
    if (!person) return;
    // Values 0 to 4 out of 0 to 99 pass, a chance of 5 in 100. Either branch then takes one more
    // draw, so the outcome does not disturb later results.
    if (draw(100) <= 4) {
        // The third kind, VIPTypeFinishConstruction, can come up only while the top floor is being
        // built; the + 1 below skips VIPTypeNone.
        const uint32_t kinds = topFloorUnderConstruction() ? 3 : 2;
        person->setVipType(static_cast<int32_t>(draw(kinds)) + 1);
        person->setTargetDoorNumber(-1);
        person->setIsRichVisitor(false);
    } else {
        // One in three becomes a rich visitor. VIP type and target door keep their values here.
        person->setIsRichVisitor(draw(3) == 0);
    }
}

std::string TarnGenerator::randomFindPersonFormat() {
    // The name, then her or him; translated where it is shown.
    static const char* const kFormats[5] = {
        engine::N_("The post office has a letter for %s, can you help find %s?"),
        engine::N_("There is a package for %s, can you help find %s?"),
        engine::N_("A relative wants to see %s, can you help find %s?"),
        engine::N_("The doctor is looking for %s, can you help find %s?"),
        engine::N_("The doctor is looking for %s, can you help find %s?"),
    };
    // The doctor's text fills two of the five slots, so it comes up twice as often as each of the
    // others.
    return kFormats[draw(5)];
}
