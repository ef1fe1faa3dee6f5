/*
 * Turns a plural formula into a tree once and then evaluates that tree for each count. parse()
 * finds the two fields of the header and hands the formula to Parser, whose methods build Expr
 * nodes; formFor() runs the tree and checks the result against the number of forms. A syntax error
 * travels upwards as a null node, so a formula is accepted whole or not at all.
 */
#include "engine/text/PluralRule.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace engine {

// One node of the formula's tree: a number, n, or an operator on one to three operands.
struct PluralRule::Expr {
    // Not uses a, Binary uses a and b, Choice uses all three. The parser builds a node only when
    // its operands exist, which is why eval() follows them without a null check.
    enum Kind { Number, Var, Not, Binary, Choice } kind = Number;
    std::string op;  // for Binary
    unsigned long value = 0;
    std::unique_ptr<Expr> a, b, c;

    // Comparisons and logic give 0 or 1, as in C. For n = 21, "n%10==1 && n%100!=11" becomes 1==1
    // && 21!=11, so 1. Arithmetic is unsigned: n-1 for n = 0 wraps to the largest value, which
    // formFor() then maps to form 0.
    unsigned long eval(unsigned long n) const {
        switch (kind) {
            case Number:
                return value;
            case Var:
                return n;
            case Not:
                return !a->eval(n);
            case Choice:
                return a->eval(n) ? b->eval(n) : c->eval(n);
            case Binary:
                break;
        }
        const unsigned long x = a->eval(n);
        if (op == "&&") return x && b->eval(n);
        if (op == "||") return x || b->eval(n);
        const unsigned long y = b->eval(n);
        if (op == "*") return x * y;
        if (op == "/") return y ? x / y : 0;  // a broken rule must not crash the game
        if (op == "%") return y ? x % y : 0;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
        if (op == "==") return x == y;
        return x != y;  // "!="
    }
};

namespace {

using Expr = PluralRule::Expr;

// Recursive descent over C's precedence levels for the operators a plural formula may use.
class Parser {
  public:
    explicit Parser(const std::string& s) : s_(s) {}

    // The formula has to end at a semicolon or at the end of the text. "n != 1; x" is accepted,
    // while "n != 1 x" is refused because of what is left over.
    std::unique_ptr<Expr> parseAll() {
        auto e = choice();
        skip();
        if (!e || (pos_ < s_.size() && s_[pos_] != ';')) return nullptr;
        return e;
    }

  private:
    static constexpr int kMaxDepth = 64;  // a hostile catalogue cannot exhaust the stack

    void skip() {
        while (pos_ < s_.size() && std::isspace((unsigned char)s_[pos_])) ++pos_;
    }
    bool eat(const char* op) {
        skip();
        const std::string o(op);
        if (s_.compare(pos_, o.size(), o) != 0) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=", nor "=" stand alone
        const char next = pos_ + o.size() < s_.size() ? s_[pos_ + o.size()] : '\0';
        if (o.size() == 1 && (o == "<" || o == ">" || o == "!") && next == '=') return false;
        pos_ += o.size();
        return true;
    }
    static std::unique_ptr<Expr> binary(const char* op, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b) {
        // An operand that failed to parse makes the whole operation null, so level() can pass its
        // results in unchecked.
        if (!a || !b) return nullptr;
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Binary;
        e->op = op;
        e->a = std::move(a);
        e->b = std::move(b);
        return e;
    }
    // The branches call choice() again, which makes ?: group to the right: "n==1 ? 0 : n==2 ? 1 :
    // 2" nests the second test in the first one's else branch. Early returns leave depth_ raised,
    // which does no harm because a null here fails the whole parse.
    std::unique_ptr<Expr> choice() {
        if (++depth_ > kMaxDepth) return nullptr;
        auto cond = level(0);
        if (cond && eat("?")) {
            auto yes = choice();
            if (!yes || !eat(":")) return nullptr;
            auto no = choice();
            if (!no) return nullptr;
            auto e = std::make_unique<Expr>();
            e->kind = Expr::Choice;
            e->a = std::move(cond);
            e->b = std::move(yes);
            e->c = std::move(no);
            cond = std::move(e);
        }
        --depth_;
        return cond;
    }
    // Levels from loosest to tightest binding; each is left-associative.
    std::unique_ptr<Expr> level(int k) {
        static const std::vector<std::vector<const char*>> kLevels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (k == (int)kLevels.size()) return unary();
        // Operands come from the next tighter level, and the loop folds them leftwards, so 8-3-2
        // is (8-3)-2 = 3 and not 8-(3-2) = 7.
        auto left = level(k + 1);
        while (left) {
            const char* found = nullptr;
            for (const char* op : kLevels[k])
                if (eat(op)) {
                    found = op;
                    break;
                }
            if (!found) break;
            left = binary(found, std::move(left), level(k + 1));
        }
        return left;
    }
    std::unique_ptr<Expr> unary() {
        // choice() and unary() share the counter, so each parenthesis costs two steps: 31 nested
        // ones around n reach exactly 64 and pass, 32 are refused.
        if (++depth_ > kMaxDepth) return nullptr;
        std::unique_ptr<Expr> e;
        skip();
        if (eat("!")) {
            auto inner = unary();
            if (inner) {
                e = std::make_unique<Expr>();
                e->kind = Expr::Not;
                e->a = std::move(inner);
            }
        } else if (eat("(")) {
            e = choice();
            if (!eat(")")) e = nullptr;
        } else if (pos_ < s_.size() && s_[pos_] == 'n') {
            ++pos_;
            e = std::make_unique<Expr>();
            e->kind = Expr::Var;
        } else if (pos_ < s_.size() && std::isdigit((unsigned char)s_[pos_])) {
            e = std::make_unique<Expr>();
            // Base 10 is fixed, so a leading zero does not mean octal. A number too large for the
            // type becomes its maximum.
            e->value = std::strtoul(s_.c_str() + pos_, nullptr, 10);
            while (pos_ < s_.size() && std::isdigit((unsigned char)s_[pos_])) ++pos_;
        }
        --depth_;
        return e;
    }

    // Held by reference, so the text must outlive the parser; the temporary in parse() lives until
    // its full expression ends.
    const std::string& s_;
    size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

// These are defined here, where Expr is complete, because unique_ptr needs the full type to delete
// it.
PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::unique_ptr<PluralRule> PluralRule::parse(const std::string& pluralForms) {
    const size_t np = pluralForms.find("nplurals=");
    // The offsets 9 and 7 are the lengths of the two labels. In "nplurals=2; plural=(n != 1);" the
    // count is read at 9, "plural=" is found at 12 and the formula starts at 19.
    const size_t pl = pluralForms.find("plural=", np == std::string::npos ? 0 : np + 9);
    if (np == std::string::npos || pl == std::string::npos) return nullptr;
    const long count = std::strtol(pluralForms.c_str() + np + 9, nullptr, 10);
    if (count < 1 || count > 16) return nullptr;
    auto expr = Parser(pluralForms.substr(pl + 7)).parseAll();
    if (!expr) return nullptr;
    auto rule = std::make_unique<PluralRule>();
    rule->count_ = (int)count;
    rule->expr_ = std::move(expr);
    return rule;
}

int PluralRule::formFor(unsigned long n) const {
    const unsigned long form = expr_ ? expr_->eval(n) : (n != 1);
    // The comparison is made before the cast to int, so a huge or wrapped result also falls back
    // to form 0.
    return form < (unsigned long)count_ ? (int)form : 0;
}

}  // namespace engine
