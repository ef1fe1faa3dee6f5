/*
 * Finds the language to use and opens URLs, both through SDL. A code given to setLanguageOverride
 * wins over the preferred locales until it is set to empty. getCurrentLanguage passes the
 * resulting code through languageFromCode.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <cctype>

namespace engine {

namespace {
std::string& overrideCode() {
    static std::string code;
    return code;
}
}  // namespace

std::string Device::getLanguageCode() {
    if (!overrideCode().empty()) return overrideCode();
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && locales[0].language[0]) code = locales[0].language;
        // The list belongs to the caller, so its text is copied into code before it is freed.
        SDL_free(locales);
    }
    for (char& c : code) c = (char)std::tolower((unsigned char)c);
    return code;
}

LanguageType Device::languageFromCode(const std::string& code) {
    // Cuts zh_CN or zh-Hans to zh; without a separator the whole code stays.
    std::string lang = code.substr(0, code.find_first_of("_-."));
    for (char& c : lang) c = (char)std::tolower((unsigned char)c);
    if (lang == "zh") return LanguageType::Chinese;
    if (lang == "en" || lang.empty() || lang == "c" || lang == "posix") return LanguageType::English;
    return LanguageType::Other;
}

LanguageType Device::getCurrentLanguage() {
    return languageFromCode(getLanguageCode());
}

void Device::setLanguageOverride(const std::string& code) {
    overrideCode() = code;
}

bool Device::openURL(const std::string& url) {
    return !url.empty() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
