#pragma once

#include "engine/text/Catalog.h"

#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <string>
#include <vector>

namespace engine {

// The language texts are shown in. Every text the player sees is looked up here by its English
// wording; English needs no catalogue, any other language reads "<code>.mo" from the resources.
// Texts with numbers or names use positional placeholders ("%1$s", "%2$d") so a translation can
// put them in its own order (see textf). Used on the main thread only.
class Translator {
  public:
    static Translator& instance();

    // Switches to `code` ("en", "zh_CN"): loads its catalogue and tells the listeners. False when
    // the catalogue is missing or unreadable; the texts are English then.
    bool setLanguage(const std::string& code);
    // Puts a catalogue in place as if read for `code` (tests, tools).
    void setCatalog(const std::string& code, Catalog catalog);
    const std::string& language() const { return language_; }

    std::string translate(const std::string& english) const;
    std::string translatePlural(const std::string& one, const std::string& many, unsigned long n) const;

    // Called after every change of language, so texts already on screen can be written anew.
    int addListener(std::function<void()> listener);
    void removeListener(int id);

    // Texts asked for in another language than English that its catalogue does not have.
    const std::set<std::string>& misses() const { return misses_; }
    void clearMisses() { misses_.clear(); }

  private:
    Translator() = default;
    void changed();
    std::string language_ = "en";
    std::optional<Catalog> catalog_;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 1;
    mutable std::set<std::string> misses_;
};

// The shown form of an English text, in the current language.
std::string tr(const std::string& english);
// The same English word meaning different things (a switch's "OFF", a price tag's "OFF") gets a
// context to tell the translations apart.
std::string trc(const std::string& context, const std::string& english);
// The form of a counted text for n (`one` and `many` are English's two forms).
std::string trn(const std::string& one, const std::string& many, unsigned long n);
// Marks an English text kept in a table for extraction; it is translated where it is shown.
constexpr const char* N_(const char* english) {
    return english;
}

// Fills a translated pattern's placeholders: "%1$s" (or "%1$d") is the first argument, "%s" and
// "%d" take the arguments in order, "%%" is a percent sign. A placeholder with no argument is left
// as it is, so a faulty translation shows its mistake instead of reading past the arguments.
std::string formatText(const std::string& pattern, const std::vector<std::string>& args);

inline std::string textArg(const std::string& s) {
    return s;
}
inline std::string textArg(const char* s) {
    return s ? s : "";
}
template <typename T>
std::string textArg(T number) requires std::is_arithmetic_v<T> {
    return std::to_string(number);
}
template <typename... A>
std::string textf(const std::string& pattern, const A&... args) {
    return formatText(pattern, {textArg(args)...});
}

}  // namespace engine
