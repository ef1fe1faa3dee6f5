/*
 * Holds SaveJson, the reader and writer of save text, against nlohmann::json as an independent
 * judge. Texts go through both parsers, which must agree on whether they are valid; in the first
 * two tests toGeneral then turns the SaveJson document into a general one so that the values can
 * be compared too. The writer's output is checked the same way, and stored fuzz inputs are also
 * run through SaveFile to see that a world which loads can be saved and loaded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/SaveJson.h"
#include "model/TarnWorld.h"
#include "tests/model/SaveJsonOracle.h"

namespace {

// The reader must accept what a general JSON parser accepts and read the same values.
TEST(SaveJson, AcceptsExactlyValidJson) {
    // One level deeper than the reader allows. It is tested apart from the table because the
    // general parser has no such limit and would disagree.
    const std::string deep(SaveJson::kMaxDepth + 1, '[');
    // The text is a std::string because one case holds NUL bytes: 18 characters of JSON plus 3
    // zeros make the 21 given there, where a plain literal would end at the first zero.
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {R"({"a": [1, -2, 3.5, true, false, null, "x\u00e9\n\/"], "b": {}})", true},
        {R"(["\ud83d\ude00", "\u00e9", "é", "日本"])", true},
        {"\xEF\xBB\xBF{\"a\": 1}", true},  // byte-order mark
        {"18446744073709551615", true},    // above INT64_MAX
        {"-9223372036854775808", true},
        {"-9223372036854775809", true},  // beyond 64 bits: a float
        {"1e308", true},
        {"1e-400", true},
        {"-0", true},
        {" \t\r\n[ ] ", true},
        {std::string("{\"totalCoins\":-80}\0\0\0", 21), true},  // zero-filled tail (found by fuzzing)
        {"", false},
        {"{", false},
        {R"({"a":1,})", false},
        {"[1,]", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"1e", false},
        {"+1", false},
        {"1e328", false},  // float overflow (found by fuzzing)
        {"\"\x01\"", false},
        {R"("\ud800")", false},
        {R"("\udc00")", false},
        {R"("\ud800\u0041")", false},
        {R"("\x")", false},
        {"\"\xC0\x80\"", false},          // overlong
        {"\"\xED\xA0\x80\"", false},      // surrogate encoded in UTF-8
        {"\"\xF4\x90\x80\x80\"", false},  // beyond U+10FFFF
        {"\"\xE6\x97\"", false},          // cut-off sequence
        {"'a'", false},
        {"{a:1}", false},
        {"nul", false},
        {"[1] [2]", false},
        {"\"abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        SaveJson doc;
        EXPECT_EQ(doc.parse(c.text), c.valid);
        // With false as the third argument a bad text gives a discarded value instead of throwing.
        const nlohmann::json general = nlohmann::json::parse(c.text, nullptr, false);
        EXPECT_EQ(!general.is_discarded(), c.valid) << "a general parser disagrees";
        if (c.valid) {
            EXPECT_EQ(toGeneral(doc, doc.root()), general);
        }
    }
    SaveJson doc;
    EXPECT_FALSE(doc.parse(deep + std::string(deep.size(), ']'))) << "nesting limit";
    const std::string ok(SaveJson::kMaxDepth, '[');
    // The same doc has just refused a text, so this also shows that a failed parse does not spoil
    // the next one. Exactly kMaxDepth nested arrays must still pass.
    EXPECT_TRUE(doc.parse(ok + std::string(ok.size(), ']')));
}

TEST(SaveJson, WriterOutputReadsBackEverywhere) {
    SaveJson::Writer out;
    out.beginObject();
    out.key("plain");
    out.value("Ann \"Bo\" \\ /");
    out.key("control");
    // JSON allows no raw control characters inside strings, so the writer has to escape these for
    // either parser to accept the text.
    out.value(std::string_view("a\x01\n\t\x1f", 5));
    out.key("broken utf8");
    // 0xFF can never occur in UTF-8, and 0xE6 0x97 is a three-byte sequence cut off by the space.
    // That makes three bad bytes, hence the three U+FFFD expected below.
    out.value("ok \xFF\xE6\x97 end");
    out.key("numbers");
    // Both ends of the 64-bit range must come back exactly; a detour through double would round
    // INT64_MAX.
    int64_t nums[] = {INT64_MIN, -1, 0, INT64_MAX};
    out.numberArray(std::begin(nums), std::end(nums));
    out.key("empty");
    out.beginArray();
    out.endArray();
    out.key("list");
    out.beginArray();
    out.beginObject(true);
    out.key("inline");
    out.beginArray();
    out.value(int64_t{1});
    out.endArray();
    out.endObject();
    out.endArray();
    out.endObject();
    const std::string text = out.take();
    const nlohmann::json general = nlohmann::json::parse(text, nullptr, false);
    // The general parser goes first, so a mistake shared by SaveJson's writer and reader cannot
    // hide.
    ASSERT_FALSE(general.is_discarded()) << text;
    EXPECT_EQ(general["plain"], "Ann \"Bo\" \\ /");
    EXPECT_EQ(general["control"], std::string("a\x01\n\t\x1f", 5));
    EXPECT_EQ(general["broken utf8"], "ok \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end");  // one per bad byte
    EXPECT_EQ(general["numbers"], nlohmann::json({INT64_MIN, -1, 0, INT64_MAX}));
    EXPECT_EQ(general["list"][0]["inline"], nlohmann::json({1}));
    SaveJson doc;
    ASSERT_TRUE(doc.parse(text));
    EXPECT_EQ(toGeneral(doc, doc.root()), general);
    EXPECT_NE(text.find("{\"inline\": [1]}"), std::string::npos) << "inline objects stay on one line";
}

// Inputs the fuzzer found: each must load without crashing and agree with the general parser.
TEST(SaveJson, FuzzFindingsStayFixed) {
    engine::AutoreleasePool pool;
    int seen = 0;
    for (auto& e : std::filesystem::directory_iterator(std::string(TOWER_TEST_DATA_DIR) + "/fuzz")) {
        SCOPED_TRACE(e.path().string());
        ++seen;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        SaveJson doc;
        const bool ours = doc.parse(text);
        EXPECT_EQ(ours, !nlohmann::json::parse(text, nullptr, false).is_discarded());
        // Valid JSON need not hold a world, so a null result is accepted here.
        if (auto world = SaveFile::parseWorld(text)) {
            EXPECT_TRUE(SaveFile::parseWorld(SaveFile::serialize(*world)));
        }
    }
    // Without this an empty folder would let the test pass with nothing checked.
    EXPECT_GE(seen, 2);
}

}  // namespace
