#pragma once

#include "engine/text/PluralRule.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One language's translations, read from a compiled gettext catalogue (.mo, as msgfmt writes
// it). Keys are the English texts; a text with plural forms is found by its singular.
class Catalog {
  public:
    Catalog() = default;
    // Nothing when the bytes are not a catalogue (wrong magic, tables or strings out of range).
    static std::optional<Catalog> fromMo(const std::string& bytes);

    // The translation of `english`, or null when the catalogue has none (or an empty one).
    const std::string* find(const std::string& english) const;
    // The form for n of the text whose singular is `english`, by the catalogue's plural rule;
    // null when there is none.
    const std::string* findPlural(const std::string& english, unsigned long n) const;
    size_t size() const { return entries_.size(); }
    const PluralRule& pluralRule() const { return *plural_; }

  private:
    std::unordered_map<std::string, std::vector<std::string>> entries_;
    std::shared_ptr<PluralRule> plural_ = std::make_shared<PluralRule>();
};

}  // namespace engine
