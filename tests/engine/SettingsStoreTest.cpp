/*
 * Checks what the settings store puts on disk and how it reacts to files it cannot use, along with
 * the JSON nesting limit and the writable folder. The usual pattern is to write with one store, or
 * as raw text, and read with a new store on the same path, because a new object can know just what
 * reached the disk. Damaged files must be moved aside, not lost, and a flush that cannot succeed
 * must say so and keep the values in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"
#include "engine/storage/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    // The test's name is part of the folder name, so tests do not share files, and leftovers of an
    // earlier run are cleared first.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("settings-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next line opens it. Binary mode keeps the bytes as given.
    void writeRaw(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path dir;
    std::string path;
};

TEST_F(SettingsStoreTest, ValuesSurviveARoundTripThroughANewStore) {
    {
        SettingsStore s(path);
        s.setBoolForKey("musicOff", true);
        s.setIntegerForKey("count", -7);
        // The lowest 32-bit value, the edge of the range an integer entry accepts.
        s.setIntegerForKey("min", INT32_MIN);
        // Larger than INT32_MAX (2147483647), so it needs the 64-bit accessors.
        s.setInt64ForKey("lastGift", 4102444800LL);  // past 2^32
        ASSERT_TRUE(s.flush());
    }
    SettingsStore again(path);
    EXPECT_TRUE(again.getBoolForKey("musicOff"));
    EXPECT_EQ(again.getIntegerForKey("count"), -7);
    EXPECT_EQ(again.getIntegerForKey("min"), INT32_MIN);
    EXPECT_EQ(again.getInt64ForKey("lastGift"), 4102444800LL);
    EXPECT_EQ(again.getIntegerForKey("missing", 5), 5);
    EXPECT_TRUE(again.damagedFileKeptAs().empty());
    // A successful flush must leave no temporary file beside the settings.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SettingsStoreTest, ValuesAreNotWrittenUntilFlushed) {
    SettingsStore s(path);
    s.setIntegerForKey("count", 3);
    // The second store sees the disk, not the first store's memory, so it must return its default.
    EXPECT_EQ(SettingsStore(path).getIntegerForKey("count", -1), -1);
}

// The cases range from JSON cut short, through valid JSON whose top level is an array instead of
// an object, to text that exceeds a limit. The last one is kMaxSmallFileBytes spaces plus two
// braces, two bytes over the size limit.
TEST_F(SettingsStoreTest, DamagedFileGivesDefaultsAndIsKeptAside) {
    const std::string cases[] = {"{\"count\": {\"i\": 4", "\x00\x01garbage", "[1, 2, 3]",
                                 // nested far deeper than any settings file: refused unparsed
                                 std::string(200000, '[') + std::string(200000, ']'),
                                 // valid, but larger than any settings file could be
                                 "{" + std::string(JsonLimits::kMaxSmallFileBytes, ' ') + "}"};
    for (const std::string& damaged : cases) {
        // Some cases are hundreds of thousands of characters long, so the trace shows just their
        // start.
        SCOPED_TRACE(damaged.substr(0, 40));
        // Removes the previous case's settings and damaged copy, so every case starts in an empty
        // folder.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        writeRaw(damaged);
        SettingsStore s(path);
        EXPECT_EQ(s.getIntegerForKey("count", 9), 9);
        ASSERT_FALSE(s.damagedFileKeptAs().empty());
        EXPECT_EQ(FileUtils::readFile(s.damagedFileKeptAs()).value_or(""), damaged);
        // Flushing writes a fresh file and leaves the damaged copy alone.
        s.setIntegerForKey("count", 1);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(SettingsStore(path).getIntegerForKey("count"), 1);
        EXPECT_EQ(FileUtils::readFile(s.damagedFileKeptAs()).value_or(""), damaged);
    }
}

TEST_F(SettingsStoreTest, OversizedFileIsToldApartFromAnUnreadableOne) {
    writeRaw("{" + std::string(JsonLimits::kMaxSmallFileBytes, ' ') + "}");
    EXPECT_TRUE(SettingsStore(path).damagedTooLarge());
    // Cut short but tiny: damaged, yet not for its size.
    writeRaw("{\"count\": ");
    SettingsStore s(path);
    EXPECT_FALSE(s.damagedTooLarge());
    EXPECT_FALSE(s.damagedFileKeptAs().empty());
}

// A folder where the file belongs: defaults, nothing can be written, and the store says so.
TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsReported) {
    fs::create_directories(path);
    SettingsStore s(path);
    EXPECT_TRUE(s.blocked());
    // The folder is not treated as a damaged file, so it is not moved aside.
    EXPECT_TRUE(s.damagedFileKeptAs().empty());
    s.setIntegerForKey("count", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(fs::is_directory(path));
    // A sibling path in the same directory works, so the block concerns this one path.
    EXPECT_FALSE(SettingsStore((dir / "other.json").string()).blocked());
}

// Depth is the largest number of brackets open at once: {"a": [1, {"b": []}]} opens {, [, { and [,
// which is 4. The last two cases sit on either side of kMaxDepth and never close their brackets,
// so depth alone is judged, not whether the text is valid JSON.
TEST(JsonLimits, NestingCountsOnlyBracketsOutsideStrings) {
    struct Case {
        std::string text;
        int maxDepth;
        bool within;
    } cases[] = {
        {"{}", 1, true},
        {"{\"a\": [1, {\"b\": []}]}", 4, true},
        {"{\"a\": [1, {\"b\": []}]}", 3, false},
        {"\"[[[[[[\"", 1, true},      // brackets inside a string
        {"[\"\\\"[[[[\"]", 1, true},  // an escaped quote does not end the string
        {"[[\"x\"]]", 1, false},
        {std::string(65, '{'), JsonLimits::kMaxDepth, false},
        {std::string(64, '['), JsonLimits::kMaxDepth, true},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonLimits::nestingWithin(c.text, c.maxDepth), c.within) << c.text;
}

TEST_F(SettingsStoreTest, SecondDamagedFileDoesNotReplaceTheFirstCopy) {
    writeRaw("first bad");
    // Opening the store is enough to move the damaged file aside, which frees the path for the
    // second one.
    std::string first = SettingsStore(path).damagedFileKeptAs();
    writeRaw("second bad");
    std::string second = SettingsStore(path).damagedFileKeptAs();
    EXPECT_NE(first, second);
    EXPECT_EQ(FileUtils::readFile(first).value_or(""), "first bad");
    EXPECT_EQ(FileUtils::readFile(second).value_or(""), "second bad");
}

TEST_F(SettingsStoreTest, DamagedFileThatCannotBeMovedIsNotWrittenOver) {
    writeRaw("damaged");
    // Every name the damaged file could be moved to is taken, so it has to stay where it is.
    for (int n = 1; n < 1000; ++n) std::ofstream(path + ".damaged-" + std::to_string(n)) << "";
    SettingsStore s(path);
    EXPECT_EQ(s.getIntegerForKey("count", 9), 9);
    // An empty name here means the file could not be moved, not that it was fine.
    EXPECT_TRUE(s.damagedFileKeptAs().empty());
    s.setIntegerForKey("count", 1);
    // Writing now would destroy the only copy of the damaged file, so flush has to refuse.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(FileUtils::readFile(path).value_or(""), "damaged");
    // Once a name is free again the next flush moves it aside first.
    fs::remove(path + ".damaged-7");
    // The refused value is still in memory, so this flush first moves the damaged file to the
    // freed name and then writes count = 1.
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(s.damagedFileKeptAs(), path + ".damaged-7");
    EXPECT_EQ(FileUtils::readFile(path + ".damaged-7").value_or(""), "damaged");
    EXPECT_EQ(SettingsStore(path).getIntegerForKey("count"), 1);
}

// The file is well-formed, so it is not set aside; a bad entry costs just its own value. Entries
// are objects keyed by type: "a" overflows 32 bits, "b" holds a number where a bool belongs, and
// "c" is a bare number without its type object.
TEST_F(SettingsStoreTest, WrongTypedEntriesFallBackToDefaults) {
    writeRaw(R"({"a": {"i": 5000000000}, "b": {"b": 3}, "c": 7, "d": {"l": 12}})");
    SettingsStore s(path);
    EXPECT_TRUE(s.damagedFileKeptAs().empty());
    EXPECT_EQ(s.getIntegerForKey("a", -1), -1);  // out of int32 range
    EXPECT_FALSE(s.getBoolForKey("b", false));
    EXPECT_EQ(s.getIntegerForKey("c", -1), -1);
    EXPECT_EQ(s.getInt64ForKey("d"), 12);
    EXPECT_EQ(s.getIntegerForKey("d", -1), -1);  // an int64 is not read as int32
}

// flush does not create missing folders, and a failed write must not cost the value held in
// memory.
TEST_F(SettingsStoreTest, FlushIntoAMissingDirectoryFailsAndKeepsValues) {
    SettingsStore s((dir / "no" / "such" / "settings.json").string());
    s.setBoolForKey("x", true);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.getBoolForKey("x"));
}

TEST_F(SettingsStoreTest, WritableDirectoryIsMadeOnDemandOrItsProblemNamed) {
    auto& files = FileUtils::instance();
    // FileUtils is shared by the whole process, so the path is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early, so that line is reached.
    const std::string saved = files.getWritablePath();
    files.setWritablePath((dir / "new" / "nested").string());
    // The call creates the missing folders itself; an empty string means there is no problem.
    EXPECT_EQ(files.writableProblem(), "");
    EXPECT_TRUE(fs::is_directory(dir / "new" / "nested"));
    EXPECT_TRUE(fs::is_empty(dir / "new" / "nested")) << "the probe leaves nothing behind";
    writeRaw("a file, not a directory");
    // A folder cannot be made beneath a regular file; further down, the writable path is that file
    // itself.
    files.setWritablePath(path + "/saves");
    EXPECT_NE(files.writableProblem(), "");
    files.setWritablePath(path);
    EXPECT_NE(files.writableProblem(), "");
    files.setWritablePath(saved);
}

}  // namespace

// A write in the background lands the values as they were when it was asked for, before any
// later write; one that fails keeps the values for the next write.
TEST_F(SettingsStoreTest, BackgroundWritesLandInOrder) {
    {
        SettingsStore s(path);
        s.setInt64ForKey("lastActive", 1);
        s.flushInBackground();
        // The queued write must carry the value from the time of the request, not this later one.
        s.setInt64ForKey("lastActive", 2);  // after the write was asked for: not in it
        s.flushInBackground();
        s.setInt64ForKey("lastActive", 3);
        SettingsStore early(path);  // may run before or after the second write, never between files
        const int64_t seen = early.getInt64ForKey("lastActive", 0);
        // 0 means no file yet, 1 and 2 are the two requested writes. 3 must not show up, since no
        // write was asked for after it was set.
        EXPECT_TRUE(seen == 0 || seen == 1 || seen == 2) << seen;
    }
    // Destroying the store waits for the requested writes but starts none: 3 was set without a
    // flush and is lost.
    EXPECT_EQ(SettingsStore(path).getInt64ForKey("lastActive", 0), 2)
        << "the store waits for its write when it goes";
    {
        SettingsStore s(path);
        s.setInt64ForKey("lastActive", 4);
        s.flushInBackground();
        s.setInt64ForKey("lastActive", 5);
        // The background write of 4 must land before this one; in the other order the file would
        // end up with 4.
        ASSERT_TRUE(s.flush());
    }
    EXPECT_EQ(SettingsStore(path).getInt64ForKey("lastActive", 0), 5) << "a later flush is not overtaken";

    SettingsStore lost((dir / "missing" / "settings.json").string());
    lost.setBoolForKey("musicOff", true);
    lost.flushInBackground();
    // The failed background write leaves the value pending, so flush tries again and reports the
    // failure itself.
    EXPECT_FALSE(lost.flush()) << "the folder is still missing";
    EXPECT_TRUE(lost.getBoolForKey("musicOff"));
}
