/*
 * Reads a compiled gettext catalogue (MO format) into a map from English text to its translated
 * forms, and answers lookups from that map. Parsing learns the byte order from the magic number,
 * takes the table positions from the header, and walks the original and translated tables in step.
 * A string that does not fit in the data rejects the whole catalogue. Lookups return null for a
 * missing or empty translation; other results point into the catalogue's own strings.
 */
#include "engine/text/Catalog.h"

#include <cstdint>

namespace engine {

namespace {

// One number in both byte orders: whichever appears when the first word is read as little-endian
// tells how to read the rest.
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;

// Bounds-checked access to the file's bytes. It holds only a reference, so the string must outlive
// the reader.
class MoReader {
  public:
    explicit MoReader(const std::string& b) : b_(b) {}
    bool word(size_t at, uint32_t& out) const {
        // Subtracting after the first test cannot wrap, while at + 4 could. In a 20-byte file the
        // last position accepted is 16.
        if (at > b_.size() || b_.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(b_.data() + at);
        // Built byte by byte, so the result depends on neither the machine's byte order nor
        // alignment: bytes de 12 04 95 give 0x950412de when not swapped.
        out = swapped_ ? (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]
                       : (uint32_t)p[3] << 24 | (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
        return true;
    }
    // Entry i of the string table at `table`: its bytes (which may hold NULs between plural forms).
    bool string(uint32_t table, uint32_t i, std::string& out) const {
        uint32_t length = 0, offset = 0;
        // An entry is 8 bytes, length then offset, so entry 3 of a table at 28 starts at 52. The
        // sum is made in 64 bits because 32 could wrap.
        const uint64_t at = (uint64_t)table + (uint64_t)i * 8;
        if (at > b_.size() || !word((size_t)at, length) || !word((size_t)at + 4, offset)) return false;
        if (offset > b_.size() || b_.size() - offset < (uint64_t)length) return false;
        out.assign(b_, offset, length);
        return true;
    }
    void setSwapped(bool s) { swapped_ = s; }

  private:
    const std::string& b_;
    bool swapped_ = false;
};

// Empty parts are kept so that an index stays equal to the plural form's number: "a", NUL, NUL,
// "b" gives three parts, and an empty string gives one.
std::vector<std::string> splitNul(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t nul = s.find('\0', start);
        parts.push_back(s.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
        if (nul == std::string::npos) break;
        start = nul + 1;
    }
    return parts;
}

// The value of `field` ("Plural-Forms") in a catalogue's header entry.
std::string headerField(const std::string& header, const std::string& field) {
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string::npos) end = header.size();
        // Compared only at the start of a line, so the same words inside another field's value do
        // not match. The result keeps the space after the colon.
        if (header.compare(at, field.size() + 1, field + ":") == 0)
            return header.substr(at + field.size() + 1, end - at - field.size() - 1);
        at = end + 1;
    }
    return {};
}

}  // namespace

std::optional<Catalog> Catalog::fromMo(const std::string& bytes) {
    MoReader r(bytes);
    uint32_t magic = 0;
    if (!r.word(0, magic)) return std::nullopt;
    if (magic == kMagicSwapped)
        r.setSwapped(true);
    else if (magic != kMagic)
        return std::nullopt;
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!r.word(4, revision) || !r.word(8, count) || !r.word(12, originals) || !r.word(16, translations))
        return std::nullopt;
    if ((revision >> 16) > 1) return std::nullopt;  // a major revision this reader does not know
    // Each entry needs 8 bytes in a table, so 800 bytes can hold at most 100 entries; a larger
    // count cannot be true.
    if (count > bytes.size() / 8) return std::nullopt;

    Catalog catalog;
    for (uint32_t i = 0; i < count; ++i) {
        std::string id, text;
        if (!r.string(originals, i, id) || !r.string(translations, i, text)) return std::nullopt;
        if (id.empty()) {  // the header
            // When the header has no rule that parses, plural_ keeps the value it started with.
            if (auto rule = PluralRule::parse(headerField(text, "Plural-Forms")))
                catalog.plural_ = std::shared_ptr<PluralRule>(std::move(rule));
            continue;
        }
        // A plural entry's id is the singular, a NUL and the plural. Keying by the singular lets
        // both lookups use the same text; a repeated key keeps the later entry.
        const std::string singular = id.substr(0, id.find('\0'));
        std::vector<std::string> forms = splitNul(text);
        catalog.entries_[singular] = std::move(forms);
    }
    return catalog;
}

const std::string* Catalog::find(const std::string& english) const {
    auto it = entries_.find(english);
    // An empty first form counts as untranslated.
    if (it == entries_.end() || it->second.empty() || it->second[0].empty()) return nullptr;
    return &it->second[0];
}

const std::string* Catalog::findPlural(const std::string& english, unsigned long n) const {
    auto it = entries_.find(english);
    if (it == entries_.end()) return nullptr;
    // The rule may ask for more forms than the entry has: form 2 of an entry with two forms gives
    // null.
    const size_t form = (size_t)plural_->formFor(n);
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return &it->second[form];
}

}  // namespace engine
