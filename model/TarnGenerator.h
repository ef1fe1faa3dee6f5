#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/TarnPerson.h"

// What the generator reads about the tower: floors by door number, bottom first. The world's
// owner installs one (TarnGenerator::setTower); without one the tower has no floors.
class TarnWorld;

class GeneratorTower {
  public:
    virtual ~GeneratorTower() = default;
    virtual int32_t floorCount() const = 0;
    virtual int32_t floorGenre(int32_t door) const = 0;
    virtual bool floorUnderConstruction(int32_t door) const = 0;
    virtual int32_t floorResidentCount(int32_t door) const = 0;
};

// Makes random persons: newcomers, buyers, the first resident and the player's avatar.
// Every draw goes through engine::Random, in a fixed order (tests script it).
class TarnGenerator {
  public:
    using NameList = std::vector<std::string>;

    // The process-wide generator; the first call loads the name lists for the current locale.
    static TarnGenerator* sharedInstance();
    // A generator with its own lists, loaded now (the shared one is built the same way).
    TarnGenerator();

    void setTower(const GeneratorTower* tower) { tower_ = tower; }
    const GeneratorTower* getTower() const { return tower_; }
    // Layout scale handed to figures created with setUpFigure.
    void setLayoutScale(float s) { layoutScale_ = s; }
    float getLayoutScale() const { return layoutScale_; }

    // Fills `list` from a resource file split at `delimiter`: every piece in file order, an empty
    // piece between adjacent delimiters kept, no empty piece after a trailing delimiter, nothing
    // trimmed. Returns false (list left empty) when the file is missing or unreadable.
    static bool loadNameFilelist(const std::string& fileName, NameList& list, char delimiter);
    // Built-in names used when a list file is missing or holds no name at all.
    static const NameList& fallbackList(int which, bool chinese);  // 0 male, 1 female, 2 last

    // A new person (owned by the caller). doorNumber -1 draws the floor the newcomer asks for.
    engine::RefPtr<TarnPerson> newRandomComersetupScene(int32_t doorNumber, bool setUpFigure);
    std::string randomName(int32_t sex);
    static void randomSkills(TarnPerson::Skills& skills);
    static void randomImagePartssex(TarnPerson::ImageParts& parts, int32_t sex);
    // Dream job from skills: highest skill (ties to the lowest index) gives the genre, a draw the
    // type. False, with nothing written or drawn, when an output is missing.
    static bool randomDreamJobshopGenreshopTypeInGenre(const TarnPerson::Skills& skills, int32_t* genre,
                                                       int32_t* typeInGenre);
    // "<opening>%s, can you help find %s?" in English (the name, then her or him).
    static std::string randomFindPersonFormat();
    // VIP kind or rich-visitor flag of a newcomer.
    void randomVIPType(TarnPerson* person);

    // The same two draws against a world's floors (what the world itself calls).
    engine::RefPtr<TarnPerson> newComerForWorld(const TarnWorld& world, int32_t doorNumber, bool setUpFigure);
    void randomVIPTypeForWorld(const TarnWorld& world, TarnPerson* person);

    const NameList& maleNames() const { return male_; }
    const NameList& femaleNames() const { return female_; }
    const NameList& lastNames() const { return last_; }
    bool isChinese() const { return chinese_; }
    // Reads the name lists of the other language when `chinese` differs from the current one:
    // names drawn from now on follow it (and their order, last name first in Chinese).
    void useChineseNames(bool chinese);
    // Names of list files that were missing or empty, so fallbacks were used (for diagnostics).
    const std::vector<std::string>& missingLists() const { return missing_; }

  private:
    void loadLists();
    int32_t drawTargetDoor();
    bool topFloorUnderConstruction() const;

    bool chinese_ = false;
    NameList male_, female_, last_;
    std::vector<std::string> missing_;
    const GeneratorTower* tower_ = nullptr;
    float layoutScale_ = 1;
};
