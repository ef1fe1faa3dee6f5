// Message catalogues: the plural formula, the compiled-catalogue reader on good and damaged bytes,
// positional placeholders and switching languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/text/Catalog.h"
#include "engine/text/PluralRule.h"
#include "engine/text/Translator.h"

namespace {

using engine::Catalog;
using engine::PluralRule;

// A compiled catalogue as msgfmt lays it out (little-endian unless `bigEndian`): the header, the
// table of originals, the table of translations, then the strings. Keys must come sorted.
std::string moBytes(const std::map<std::string, std::string>& entries, bool bigEndian = false) {
    std::string out;
    // Appends one 32-bit value to out, byte by byte, in the order asked for. For 28 that is 1C 00
    // 00 00 little-endian and 00 00 00 1C with bigEndian, so the bytes do not depend on the
    // machine running the test.
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += (char)(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    const uint32_t n = (uint32_t)entries.size();
    // The header is seven words, 28 bytes, and a table row is a length and an offset, 8 bytes.
    // With three entries the translations start at 28 + 24 = 52 and the strings at 52 + 24 = 76.
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t at = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    // The last two header words describe gettext's optional hash table; zeros mean there is none,
    // so lookups have to rely on the sorted originals.
    word(0);
    word(0);
    std::string strings;
    std::vector<std::pair<uint32_t, uint32_t>> ids, texts;
    // The map iterates in byte order, which gives the sorting the format requires. The row is
    // recorded before its string is appended, so strings.size() is still the start of that string.
    // Lengths leave out the closing NUL but count one inside a plural key: "%d floor", NUL, "%d
    // floors" is 8 + 1 + 9 = 18.
    for (auto& [id, text] : entries) {
        ids.push_back({(uint32_t)id.size(), at + (uint32_t)strings.size()});
        strings += id + '\0';
    }
    // This has to walk the map in the same order as the originals, because row i of one table is
    // paired with row i of the other.
    for (auto& [id, text] : entries) {
        texts.push_back({(uint32_t)text.size(), at + (uint32_t)strings.size()});
        strings += text + '\0';
    }
    for (auto& [len, off] : ids) word(len), word(off);
    for (auto& [len, off] : texts) word(len), word(off);
    return out + strings;
}

// The header text that goes in under the empty id. Its formula has three forms: 1 and 21 take form
// 0, 3 and 24 take form 1, and 5 and 11 take form 2.
const std::string kHeader =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : "
    "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

TEST(PluralRuleTest, FormulasPickTheirForms) {
    struct Case {
        const char* forms;
        std::vector<std::pair<unsigned long, int>> expect;  // n, form
    } cases[] = {
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {5, 0}}},
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
        {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
        {" nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 "
         ": 2);",
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {24, 1}, {5, 2}}},
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
         {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {50, 4}, {101, 5}}},
        {"nplurals=2; plural=!(n-1);", {{1, 1}, {2, 0}}},
        // a form beyond nplurals, and division by zero, fall back to the first form
        {"nplurals=2; plural=n;", {{1, 1}, {7, 0}}},
        {"nplurals=2; plural=n/0 + n%0;", {{3, 0}}},
    };
    // The assertion ends the test on a null rule, before it is dereferenced. In the three-form
    // rule 11 misses form 0 because 11%100 is 11, and 13 misses form 1 because 13 is neither below
    // 10 nor at least 20, so both end at form 2. In the six-form rule 101%100 is 1, which falls
    // through to form 5.
    for (const Case& c : cases) {
        auto rule = PluralRule::parse(c.forms);
        ASSERT_NE(rule, nullptr) << c.forms;
        for (auto [n, form] : c.expect) EXPECT_EQ(rule->formFor(n), form) << c.forms << " n=" << n;
    }
}

TEST(PluralRuleTest, BrokenFormulasAreRefused) {
    // The refusals cover a missing count or formula, a count of zero, an operator without its
    // right side, an unclosed bracket, a conditional without its colon, an unknown variable and a
    // single equals sign. A null result is the only sign of failure.
    for (const char* forms :
         {"", "plural=n!=1;", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=2; plural=n !=;",
          "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=x;",
          "nplurals=2; plural=n = 1;"})
        EXPECT_EQ(PluralRule::parse(forms), nullptr) << forms;
    // deep nesting is refused rather than exhausting the stack
    std::string deep =
        "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
    // The brackets balance, so nothing but their depth gives a reason to refuse this formula.
    EXPECT_EQ(PluralRule::parse(deep), nullptr);
    // A rule built without a formula splits one from many, as English does: 1 gives form 0 and 2
    // gives form 1.
    EXPECT_EQ(PluralRule().formFor(1), 0);
    EXPECT_EQ(PluralRule().formFor(2), 1);
}

TEST(CatalogTest, ReadsTextsPluralsAndHeader) {
    // fromMo gets no hint about byte order, so it has to recognise it from the bytes; both orders
    // must then give identical answers.
    for (bool big : {false, true}) {
        auto catalog = Catalog::fromMo(moBytes({{"", kHeader},
                                                {"OK", "好"},
                                                {"Untranslated", ""},
                                                {std::string("%d floor") + '\0' + "%d floors",
                                                 std::string("A %d") + '\0' + "B %d" + '\0' + "C %d"}},
                                               big));
        ASSERT_TRUE(catalog) << big;
        // Four entries go in and three are counted.
        EXPECT_EQ(catalog->size(), 3u);
        ASSERT_NE(catalog->find("OK"), nullptr);
        EXPECT_EQ(*catalog->find("OK"), "好");
        // An empty translation gives the same null as an id that is absent, so callers need only
        // one check before falling back to the source text.
        EXPECT_EQ(catalog->find("Untranslated"), nullptr);
        EXPECT_EQ(catalog->find("Missing"), nullptr);
        EXPECT_EQ(catalog->pluralRule().count(), 3);
        // The singular alone finds the entry, although the stored key also holds the plural after
        // a NUL. The header's formula then picks among the NUL-separated texts: 1 gives form 0, 3
        // gives form 1 and 5 gives form 2.
        EXPECT_EQ(*catalog->findPlural("%d floor", 1), "A %d");
        EXPECT_EQ(*catalog->findPlural("%d floor", 3), "B %d");
        EXPECT_EQ(*catalog->findPlural("%d floor", 5), "C %d");
    }
}

TEST(CatalogTest, DamagedBytesAreRefusedWithoutReadingPastThem) {
    const std::string good = moBytes({{"", kHeader}, {"OK", "好"}, {"Yes", "是"}});
    // The undamaged bytes must load first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(Catalog::fromMo(good));
    // Twenty bytes stop inside the 28-byte header. Dropping the last three bytes cuts into the
    // final translation, so its recorded length runs past the end.
    std::vector<std::string> bad = {"", "abc", good.substr(0, 20), good.substr(0, good.size() - 3)};
    std::string wrongMagic = good;
    wrongMagic[0] = 'x';
    bad.push_back(wrongMagic);
    std::string hugeCount = good;
    // Bytes 8 to 11 hold the entry count, which becomes 4294967295. In 32-bit arithmetic 28 + 8 *
    // count would wrap round to 20 and look as if it fitted.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xff';
    bad.push_back(hugeCount);
    std::string farOffset = good;
    // Rows start at byte 28 with the length first, so + 4 reaches the offset and + 3 its highest
    // byte in little-endian order.
    farOffset[28 + 4 + 3] = '\x7f';  // the first original's string offset
    bad.push_back(farOffset);
    std::string longLength = good;
    longLength[28 + 8 + 3] = '\x7f';  // the second original's length
    bad.push_back(longLength);
    std::string tableOut = good;
    tableOut[16 + 3] = '\x7f';  // the translations' table lies past the end
    bad.push_back(tableOut);
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(Catalog::fromMo(bad[i])) << "case " << i;
}

TEST(TextFormatTest, PlaceholdersByPositionAndInOrder) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {"Thanks for finding %1$s. You are rewarded %2$d COINS!",
         {"Ada", "70"},
         "Thanks for finding Ada. You are rewarded 70 COINS!"},
        {"奖励%2$d金币，感谢找到%1$s！", {"Ada", "70"}, "奖励70金币，感谢找到Ada！"},
        {"%s has %d", {"Ada", "3"}, "Ada has 3"},
        {"x%d %s", {"5", "BUY"}, "x5 BUY"},
        {"50%% off, %1$s%1$s", {"a"}, "50% off, aa"},
        {"%3$s and %s", {"a", "b"}, "%3$s and a"},  // no third argument: the placeholder stays
        {"trailing %", {}, "trailing %"},
        {"%q %d", {"1"}, "%q 1"},
        {"%lld and %02d", {"9", "4"}, "9 and 4"},
    };
    // Plain placeholders take arguments from the first onwards, and neither a numbered one nor an
    // unknown one such as %q uses up a turn: "%3$s and %s" still gives "a" to %s. Arguments arrive
    // as text, so the width in %02d has no effect and "4" stays "4".
    for (const Case& c : cases) EXPECT_EQ(engine::formatText(c.pattern, c.args), c.out) << c.pattern;
    EXPECT_EQ(engine::textf("%2$s-%1$d", 7, "x"), "x-7");
}

TEST(TranslatorTest, SwitchesLanguageTellsListenersAndRecordsMisses) {
    engine::Translator& t = engine::Translator::instance();
    int calls = 0;
    // The listener holds a reference to the local counter, so it must be removed before this test
    // returns; the translator is a shared instance that outlives it.
    const int id = t.addListener([&] { ++calls; });
    // A context is joined to its id by the byte 4, which lets "OFF" have its own translation for
    // each context. With nplurals=1 the floor entry needs just one text, whatever the count.
    auto catalog = Catalog::fromMo(moBytes({{"", "Plural-Forms: nplurals=1; plural=0;\n"},
                                            {"OK", "好"},
                                            {std::string("switch") + '\x04' + "OFF", "关"},
                                            {std::string("%d floor") + '\0' + "%d floors", "%d 层"}}));
    ASSERT_TRUE(catalog);
    t.setCatalog("zh_CN", *catalog);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.language(), "zh_CN");
    EXPECT_EQ(engine::tr("OK"), "好");
    EXPECT_EQ(engine::trn("%d floor", "%d floors", 4), "%d 层");
    EXPECT_EQ(engine::trc("switch", "OFF"), "关");
    // A miss returns the source text without its context, and trn chooses between the English
    // singular and plural by count.
    EXPECT_EQ(engine::trc("tag", "OFF"), "OFF");
    EXPECT_EQ(engine::tr("Not in it"), "Not in it");
    EXPECT_EQ(engine::trn("%d car", "%d cars", 2), "%d cars");
    // Misses are kept as lookup keys: the context stays joined to its id, and a plural is listed
    // by its singular.
    EXPECT_EQ(t.misses(),
              (std::set<std::string>{std::string("tag") + '\x04' + "OFF", "Not in it", "%d car"}));

    // a language whose catalogue cannot be found falls back to English and says so
    EXPECT_FALSE(t.setLanguage("xx_NONE"));
    // The failed switch does not leave zh_CN in place. It clears the recorded misses and notifies
    // the listener once, which brings calls to 2.
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(engine::tr("OK"), "OK");
    EXPECT_EQ(engine::trn("%d floor", "%d floors", 1), "%d floor");
    EXPECT_TRUE(t.misses().empty());
    EXPECT_EQ(calls, 2);
    t.removeListener(id);
    EXPECT_TRUE(t.setLanguage("en"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
