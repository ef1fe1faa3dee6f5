#pragma once

#include <cstddef>
#include <string>

#include "model/SaveJson.h"

// What a save document must look like before any of it becomes a world: every known member of
// the type the writer gives it, no more floors and people than any real tower holds, and a
// format version this game reads. Checked on the parsed text, so a file asking for a million
// floors is refused before a single floor is made.
class SaveShape {
  public:
    // The format this game writes; a file with a higher "worldDataVersion" comes from a newer game.
    static constexpr int64_t kDataVersion = 1;
    // Far beyond any real tower: a floor costs (n + 1)^2 x 250 coins, so the 5000th costs over six
    // billion; each apartment houses at most five people.
    static constexpr size_t kMaxFloors = 5000;
    static constexpr size_t kMaxPeople = 5 * kMaxFloors;

    enum class Problem { None, WrongShape, TooLarge, NewerVersion };
    struct Result {
        Problem problem = Problem::None;
        std::string what;  // the first fault, in words ("member \"shops\" is a string, not a list")
        explicit operator bool() const { return problem == Problem::None; }
    };

    static Result check(const SaveJson& doc, const SaveJson::Value& root);
};
