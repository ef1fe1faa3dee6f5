#pragma once

#include <memory>
#include <string>

namespace engine {

// The plural rule of a message catalogue, from its "Plural-Forms" header line, e.g.
// "nplurals=2; plural=(n != 1);". The formula is the C expression gettext defines: the
// variable n, whole numbers, ! * / % + - < <= > >= == != && || ?: and parentheses.
class PluralRule {
  public:
    // English's rule (two forms, the first for exactly one).
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // Reads the rule from a catalogue header's "Plural-Forms" value; nothing when it does not
    // parse (the caller keeps the rule it had).
    static std::unique_ptr<PluralRule> parse(const std::string& pluralForms);

    int count() const { return count_; }
    // Which form to use for n, always in [0, count()).
    int formFor(unsigned long n) const;

    struct Expr;

  private:
    int count_ = 2;
    std::unique_ptr<Expr> expr_;  // null: n != 1
};

}  // namespace engine
