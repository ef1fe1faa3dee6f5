/*
 * Compares a parsed save tree with tables of known keys and stops at the first mismatch. The check
 * first reads the root's members for list sizes and the version, then hands the root to a Checker.
 * There, members looks up a key in a table, value tests its kind, and list or a nested members
 * call goes deeper, so control returns to value at each level. The steps taken lie on a shared
 * path, which is turned into words only on failure. Missing, unknown and null members pass.
 */
#include "model/SaveShape.h"

#include <string_view>
#include <vector>

namespace {

using Doc = SaveJson;
using Value = SaveJson::Value;
using Type = SaveJson::Type;

// The singular kinds test one value; the plural ones test a list whose non-null elements must be
// of the matching singular kind.
enum class Want { Number, String, Person, Floor, Product, Numbers, Strings, Persons, Floors, Products };

struct Member {
    std::string_view key;
    Want want;
};

// The members the reader uses, per object; any other key is ignored.
constexpr Member kWorld[] = {{"worldDataVersion", Want::Number},
                             {"totalCoins", Want::Number},
                             {"bestCarGrade", Want::Number},
                             {"carDisplayGrade", Want::Number},
                             {"playerAvatar", Want::Person},
                             {"residents", Want::Persons},
                             {"shops", Want::Floors},
                             {"dailyGiftPaidDay", Want::Number}};
// "residents" is a list of numbers here but a list of person objects in the world's table, so a
// key has a meaning only within its own table.
constexpr Member kFloor[] = {{"name", Want::String},        {"shopID", Want::Number},
                             {"doorNumber", Want::Number},  {"shopLevel", Want::Number},
                             {"shopGenre", Want::Number},   {"shopTypeInGenre", Want::Number},
                             {"status", Want::Number},      {"startTime", Want::Number},
                             {"buildPeriod", Want::Number}, {"productRevenueFactor", Want::Number},
                             {"roofTop", Want::Number},     {"residents", Want::Numbers},
                             {"workers", Want::Numbers},    {"products", Want::Products}};
constexpr Member kProduct[] = {{"productOrderID", Want::Number}, {"status", Want::Number},
                               {"startTime", Want::Number},      {"preparePeriod", Want::Number},
                               {"sellPeriod", Want::Number},     {"price", Want::Number}};
constexpr Member kPerson[] = {{"personID", Want::Number},         {"name", Want::String},
                              {"homeShopID", Want::Number},       {"workShopID", Want::Number},
                              {"skills", Want::Numbers},          {"imageParts", Want::Numbers},
                              {"vipType", Want::Number},          {"sex", Want::Number},
                              {"djShopGenre", Want::Number},      {"djShopType", Want::Number},
                              {"purchasedAvatars", Want::Strings}};

// Only the type is tested, not range or wholeness: 3.5, -1 and a value above INT64_MAX all count
// as numbers here.
bool isNumber(const Value& v) {
    return v.type == Type::Int || v.type == Type::Uint || v.type == Type::Float;
}

// The words are chosen to fit after "is" in the fault text. The three number types share one
// wording because they differ only in how the parser stores them.
const char* typeName(const Value& v) {
    switch (v.type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "true or false";
        case Type::Int:
        case Type::Uint:
        case Type::Float:
            return "a number";
        case Type::String:
            return "a string";
        case Type::Array:
            return "a list";
        case Type::Object:
            return "an object";
    }
    return "?";
}

// Walks the document against the tables. The place of the value being looked at is kept as a
// stack of steps and put into words only for the first fault, so a valid file costs no strings.
class Checker {
  public:
    // Only a reference is kept, so the document must outlive the checker.
    explicit Checker(const Doc& doc) : doc_(doc) {}

    // N is deduced from the table, so rows can be added without keeping a count in step.
    template <size_t N>
    bool members(const Value& object, const Member (&table)[N]) {
        // The loop runs over the document's members, not the table's, so an absent key is no fault
        // and a repeated key is checked at each occurrence.
        for (uint32_t m = 0; m < object.count; ++m) {
            const Value& v = doc_.child(object, m);
            if (v.type == Type::Null) continue;  // the reader skips a null member
            const std::string_view key = doc_.key(object, m);
            for (const Member& member : table) {
                if (member.key != key) continue;
                // The step must be on the path before the value is tested, because a fault further
                // down reads the whole path. It comes off again on success and failure alike; by
                // then the fault is already in words.
                path_.push_back({key, 0});
                const bool ok = value(v, member.want);
                path_.pop_back();
                if (!ok) return false;
                // No table lists a key twice, so the first match settles it.
                break;
            }
        }
        return true;
    }

    // Object kinds go back to members with their own table. The tables contain no cycle, the
    // longest way being world, floor, product, number, so the recursion stays shallow however
    // deeply the unknown parts of a document are nested.
    bool value(const Value& v, Want want) {
        switch (want) {
            case Want::Number:
                return expect(isNumber(v), v, "a number");
            case Want::String:
                return expect(v.type == Type::String, v, "a string");
            case Want::Person:
                // The type test comes first and short-circuits, so members only ever walks an
                // object, whose children have keys.
                return expect(isObject(v), v, "an object") && members(v, kPerson);
            case Want::Floor:
                return expect(isObject(v), v, "an object") && members(v, kFloor);
            case Want::Product:
                return expect(isObject(v), v, "an object") && members(v, kProduct);
            case Want::Numbers:
                return list(v, Want::Number);
            case Want::Strings:
                return list(v, Want::String);
            case Want::Persons:
                return list(v, Want::Person);
            case Want::Floors:
                return list(v, Want::Floor);
            case Want::Products:
                return list(v, Want::Product);
        }
        return false;
    }

    // Empty until the first mismatch, and kept after the path has been unwound.
    std::string fault;

  private:
    // A member's key (never empty: only the tables' keys are followed), or else the index of a
    // list element.
    struct Step {
        std::string_view key;
        uint32_t index;
    };

    static bool isObject(const Value& v) { return v.type == Type::Object; }

    // The reader skips null elements.
    bool list(const Value& v, Want element) {
        if (!expect(v.type == Type::Array, v, "a list")) return false;
        // The index also counts the skipped nulls, so a fault names the element's real position:
        // in [null, 5] read as persons, the 5 is reported as [1].
        for (uint32_t e = 0; e < v.count; ++e) {
            const Value& item = doc_.child(v, e);
            if (item.type == Type::Null) continue;
            // The empty key marks this step as a list index for where().
            path_.push_back({{}, e});
            const bool ok = value(item, element);
            path_.pop_back();
            if (!ok) return false;
        }
        return true;
    }

    // Passes the test's result through so that callers can chain it with &&, and builds the text
    // only on failure. A string as the status of the fourth floor gives: "shops"[3], "status" is a
    // string, not a number.
    bool expect(bool ok, const Value& v, const char* wanted) {
        if (!ok && fault.empty()) fault = where() + " is " + typeName(v) + ", not " + wanted;
        return ok;
    }

    // The place in words: "shops"[3], "products"[0], "status"
    std::string where() const {
        std::string at;
        for (const Step& step : path_) {
            if (step.key.empty()) {
                at += "[" + std::to_string(step.index) + "]";
            } else {
                // The comma separates a key from what precedes it, while an index is attached
                // directly to its list's key.
                if (!at.empty()) at += ", ";
                at += "\"" + std::string(step.key) + "\"";
            }
        }
        return at;
    }

    const Doc& doc_;
    std::vector<Step> path_;
};

}  // namespace

// The root must belong to the given document, since its children are looked up there. On success
// the result keeps its defaults: no problem and an empty text.
SaveShape::Result SaveShape::check(const SaveJson& doc, const SaveJson::Value& root) {
    Result result;
    // Fills the shared result and returns a copy, so a refusal is a single return statement.
    auto fail = [&](Problem p, std::string what) {
        result.problem = p;
        result.what = std::move(what);
        return result;
    };
    if (root.type != Type::Object)
        return fail(Problem::WrongShape, std::string("the file holds ") + typeName(root) + ", not a tower");
    // Sizes and the version decide before anything is looked at closely.
    for (uint32_t m = 0; m < root.count; ++m) {
        const std::string_view key = doc.key(root, m);
        const Value& v = doc.child(root, m);
        // Only the stored count is read, so the cost does not grow with the list. Exactly 5000
        // floors pass and 5001 are refused. A "shops" that is not a list falls through here and is
        // refused as WrongShape by the checker below.
        if (key == "shops" && v.type == Type::Array && v.count > kMaxFloors)
            return fail(Problem::TooLarge, std::to_string(v.count) + " floors, more than the " +
                                               std::to_string(kMaxFloors) + " read");
        // This sees only the root's own "residents"; the lists of the same name inside floors are
        // not counted. The limit is 5 x 5000 = 25000, null elements included.
        if (key == "residents" && v.type == Type::Array && v.count > kMaxPeople)
            return fail(Problem::TooLarge, std::to_string(v.count) + " residents, more than the " +
                                               std::to_string(kMaxPeople) + " read");
        // A version of another type is left to the checker, and a missing or null one passes.
        if (key == "worldDataVersion" && isNumber(v)) {
            // Each number type is read from its own field. Uint holds only values above INT64_MAX,
            // so it is newer without a comparison. With format 1, the versions 0, 1 and 1.0 pass,
            // while 2 and 1.5 are newer.
            const bool newer = v.type == Type::Uint || (v.type == Type::Int && v.integer > kDataVersion) ||
                               (v.type == Type::Float && v.number > static_cast<double>(kDataVersion));
            if (newer)
                return fail(Problem::NewerVersion, "format version above " + std::to_string(kDataVersion));
        }
    }
    Checker checker(doc);
    if (!checker.members(root, kWorld)) return fail(Problem::WrongShape, checker.fault);
    return result;
}
