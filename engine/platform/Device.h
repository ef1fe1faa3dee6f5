#pragma once

#include <string>

namespace engine {

// The language of the device, from the desktop's preferred locales.
enum class LanguageType { English = 0, Chinese = 1, Other = 2 };

class Device {
  public:
    // ISO 639 code of the first preferred locale, lower case ("en" when unknown).
    static std::string getLanguageCode();
    static LanguageType getCurrentLanguage();
    static LanguageType languageFromCode(const std::string& code);
    // Tests and the shell may fix the answer; an empty code restores the platform's.
    static void setLanguageOverride(const std::string& code);
    // Hands a URL (https:, mailto:) to the desktop's default program; false when that failed.
    static bool openURL(const std::string& url);
};

}  // namespace engine
