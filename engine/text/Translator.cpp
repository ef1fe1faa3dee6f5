/*
 * Keeps the current catalogue and answers lookups from it, giving back the English text when there
 * is no entry. setLanguage() and setCatalog() first put the new state in place and then call
 * changed(), so a listener that asks for texts already gets the new language. The free functions
 * tr(), trc() and trn() go through the shared instance, while formatText() uses no shared state.
 */
#include "engine/text/Translator.h"

#include "engine/storage/FileUtils.h"

#include <cctype>
#include <cstring>

namespace engine {

Translator& Translator::instance() {
    static Translator* shared = new Translator();  // lives for the whole process
    return *shared;
}

// A failed load still switches: the old catalogue is dropped, the language becomes "en" and the
// listeners are called before false is returned.
bool Translator::setLanguage(const std::string& code) {
    bool ok = true;
    if (code.empty() || code == "en") {
        catalog_.reset();
        language_ = "en";
    } else {
        std::optional<Catalog> read;
        if (auto bytes = FileUtils::instance().readResource(code + ".mo")) read = Catalog::fromMo(*bytes);
        ok = read.has_value();
        catalog_ = std::move(read);
        language_ = ok ? code : "en";
    }
    changed();
    return ok;
}

// Lookups test the catalogue and not the code, so one set for "en" is consulted too.
void Translator::setCatalog(const std::string& code, Catalog catalog) {
    catalog_ = std::move(catalog);
    language_ = code;
    changed();
}

void Translator::changed() {
    misses_.clear();
    // A listener may remove itself (or others) while called: walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, f] : listeners_) ids.push_back(id);
    for (int id : ids) {
        auto it = listeners_.find(id);
        if (it != listeners_.end()) {
            // The copy keeps the function alive when the listener removes itself while running.
            // Listeners added during the walk are not in the ids and wait for the next change.
            auto f = it->second;
            f();
        }
    }
}

std::string Translator::translate(const std::string& english) const {
    // gettext keeps a catalogue's header under the empty key, so empty text is returned without a
    // lookup.
    if (!catalog_ || english.empty()) return english;
    if (const std::string* t = catalog_->find(english)) return *t;
    misses_.insert(english);
    return english;
}

std::string Translator::translatePlural(const std::string& one, const std::string& many,
                                        unsigned long n) const {
    if (catalog_) {
        if (const std::string* t = catalog_->findPlural(one, n)) return *t;
        // A missing plural is recorded by its singular; the return below then uses English's rule,
        // so 0 takes `many`.
        misses_.insert(one);
    }
    return n == 1 ? one : many;
}

int Translator::addListener(std::function<void()> listener) {
    const int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void Translator::removeListener(int id) {
    listeners_.erase(id);
}

std::string tr(const std::string& english) {
    return Translator::instance().translate(english);
}

std::string trc(const std::string& context, const std::string& english) {
    // A compiled catalogue keys such a text as context, the byte 4, then the text.
    const std::string key = context + '\x04' + english;
    const std::string shown = Translator::instance().translate(key);
    // On a miss translate() returns the key itself, which must not be shown with its context in
    // front.
    return shown == key ? english : shown;
}

std::string trn(const std::string& one, const std::string& many, unsigned long n) {
    return Translator::instance().translatePlural(one, many, n);
}

// With the arguments "3" and "10", "%2$s of %1$s" gives "10 of 3". Flags, width and precision are
// skipped and not applied, so "%05d" with "7" gives "7". A space counts as a flag, so a literal
// percent sign before a word should be written "%%".
std::string formatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;  // the argument an unnumbered placeholder takes
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[N$][flags and width][length]conversion
        size_t j = i + 1;
        size_t number = 0;
        while (j < pattern.size() && std::isdigit((unsigned char)pattern[j]))
            number = number * 10 + (pattern[j++] - '0');
        size_t index = next;
        const bool numbered = j < pattern.size() && pattern[j] == '$' && number > 0;
        if (numbered) {
            index = number - 1;
            ++j;
        } else {
            // The digits were a width and not an argument number, so scanning starts over after
            // the percent sign.
            j = i + 1;
        }
        // strchr also matches the terminating zero, hence the separate test for a zero byte.
        while (j < pattern.size() && pattern[j] != '\0' && std::strchr("-+ #0123456789.hlLjzt", pattern[j]))
            ++j;
        if (j < pattern.size() && pattern[j] != '\0' && std::strchr("sdiu", pattern[j]) &&
            index < args.size()) {
            out += args[index];
            if (!numbered) ++next;
            i = j;
        } else {
            out += pattern[i];  // not a placeholder this knows: kept as written
        }
    }
    return out;
}

}  // namespace engine
