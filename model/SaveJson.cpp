/*
 * Reads JSON text into flat arrays of values and writes JSON text, indented or on one line.
 * Reading is recursive descent with pos_ as the shared cursor: parse resets the state, parseValue
 * adds a value before its contents, and a finished container records its children as a range of
 * items_ and keys_. A failure returns false up through the recursion to parse, which drops the
 * half-built tree. Strings without escapes are views into the parsed text, so that text must
 * outlive the document. Writing needs its calls in document order, each key followed by one value;
 * open_, afterKey_ and inlineDepth_ then settle commas and line breaks.
 */
#include "model/SaveJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes that end a run of plain characters inside a string: the quote, the backslash, control
// characters and the first byte of a multi-byte sequence.
constexpr std::array<bool, 256> kStringStops = [] {
    std::array<bool, 256> stops{};
    // Reader and writer share this table: a byte outside it needs neither escaping nor a UTF-8
    // check. 0x7F is outside it, since JSON allows it raw.
    for (int c = 0; c < 256; ++c) stops[c] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return stops;
}();

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate; nothing is checked here, parseString
// refuses the others first. Example: 0xE9 takes the two-byte form, 0xC0 | 3 and 0x80 | 0x29,
// giving C3 A9.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence starting at s[i] (i < size), or 0 when it is not valid.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n;
    // These bounds hold for the second byte only; later bytes may span 80 to BF. Some first bytes
    // narrow them below.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out: they could only spell ASCII in two bytes, an overlong form.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // A smaller second byte would spell a code point below 0x800, which has a shorter form. F0
        // gets the same treatment below for code points under 0x10000.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        // F4 90 would start 0x110000, just past the last code point.
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Has to come before the reads below: a sequence cut off by the end of the text is invalid,
    // not read past the end.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    }
    return n;
}

}  // namespace

// ---- reader ------------------------------------------------------------------------------------

bool SaveJson::parse(std::string_view text) {
    // The text ends at the first zero byte: a file whose tail was zero-filled by a crash of the
    // file system still reads up to there.
    in_ = text.substr(0, text.find('\0'));
    // The same object can parse again, but this reset invalidates indexes and decoded strings from
    // the earlier parse.
    pos_ = 0;
    values_.clear();
    items_.clear();
    keys_.clear();
    scratchItems_.clear();
    scratchKeys_.clear();
    decoded_.clear();
    tooMany_ = false;
    // A guess of one value per 8 bytes to save regrowth, not a limit: 2,000,000 bytes reserve
    // 250,001 entries, or kMaxValues if that is less.
    const size_t expected = std::min(text.size() / 8 + 1, kMaxValues);
    values_.reserve(expected);
    items_.reserve(expected);
    keys_.reserve(expected);
    uint32_t rootIndex = 0;
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark, as some editors write
    skipSpace();
    if (!parseValue(0, rootIndex)) {
        // Leaves one default value as the root in place of a partial tree. tooMany_ keeps its
        // setting, which tells a document over the value limit from one with bad syntax.
        values_.assign(1, Value{});
        return false;
    }
    skipSpace();
    // Only white space may follow the root. This also refuses a root such as 012, where
    // parseNumber stops after the 0.
    if (pos_ != in_.size()) {
        values_.assign(1, Value{});
        return false;
    }
    return true;
}

void SaveJson::skipSpace() {
    while (pos_ < in_.size()) {
        const char c = in_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
        ++pos_;
    }
}

bool SaveJson::literal(std::string_view word) {
    // Near the end of the text substr returns fewer characters, so a cut-off "nul" simply fails to
    // match.
    if (in_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
}

bool SaveJson::parseValue(int depth, uint32_t& index) {
    if (pos_ >= in_.size()) return false;
    // The value is referred to by index, since parsing children can grow values_ and move its
    // elements. The root is added first and so gets index 0.
    index = static_cast<uint32_t>(values_.size());
    if (values_.size() >= kMaxValues) {
        tooMany_ = true;
        return false;
    }
    values_.emplace_back();
    const char c = in_[pos_];
    switch (c) {
        case 'n':
            // Sets no type: a default Value already stands for null.
            return literal("null");
        case 't':
            // Set before the word is checked; if literal then fails, the whole parse fails and
            // this value is dropped.
            values_[index].type = Type::Bool;
            values_[index].boolean = true;
            return literal("true");
        case 'f':
            values_[index].type = Type::Bool;
            return literal("false");
        case '"': {
            std::string_view s;
            if (!parseString(s)) return false;
            values_[index].type = Type::String;
            values_[index].text = s;
            return true;
        }
        case '[':
        case '{': {
            // The root has depth 0, so kMaxDepth containers may be nested and the next one is
            // refused. This bounds the recursion, and with it the stack a hostile or damaged text
            // can use.
            if (depth >= kMaxDepth) return false;
            const bool object = c == '{';
            const char close = object ? '}' : ']';
            ++pos_;
            // Children collect on a stack shared by all open containers; those of this one lie
            // from mark upwards.
            const size_t mark = scratchItems_.size();
            skipSpace();
            if (pos_ < in_.size() && in_[pos_] == close) {
                ++pos_;
            } else {
                for (;;) {
                    std::string_view k;
                    if (object) {
                        if (pos_ >= in_.size() || in_[pos_] != '"' || !parseString(k)) return false;
                        skipSpace();
                        if (pos_ >= in_.size() || in_[pos_] != ':') return false;
                        ++pos_;
                        skipSpace();
                    }
                    uint32_t childIndex = 0;
                    if (!parseValue(depth + 1, childIndex)) return false;
                    // Pushed after the child is complete, when a nested container has already
                    // taken its own entries off the stack. An array element gets an empty key,
                    // which keeps items and keys parallel. Duplicate keys are all kept, in text
                    // order.
                    scratchItems_.push_back(childIndex);
                    scratchKeys_.push_back(k);
                    skipSpace();
                    if (pos_ >= in_.size()) return false;
                    // A trailing comma is refused on the next pass: the closing bracket is neither
                    // a quote nor the start of a value.
                    if (in_[pos_] == ',') {
                        ++pos_;
                        skipSpace();
                        continue;
                    }
                    if (in_[pos_] != close) return false;
                    ++pos_;
                    break;
                }
            }
            // Taking a reference is possible only now, as no more values are added before it is
            // last used.
            Value& v = values_[index];
            v.type = object ? Type::Object : Type::Array;
            // Inner containers finish first, so their ranges come earlier in items_. For [1,[2,3]]
            // the values are 0 root, 1 the number 1, 2 the inner array, 3 and 4 its numbers. The
            // inner array stores 3, 4 (first 0, count 2), then the root stores 1, 2 (first 2,
            // count 2).
            v.first = static_cast<uint32_t>(items_.size());
            v.count = static_cast<uint32_t>(scratchItems_.size() - mark);
            items_.insert(items_.end(), scratchItems_.begin() + static_cast<std::ptrdiff_t>(mark),
                          scratchItems_.end());
            keys_.insert(keys_.end(), scratchKeys_.begin() + static_cast<std::ptrdiff_t>(mark),
                         scratchKeys_.end());
            scratchItems_.resize(mark);
            scratchKeys_.resize(mark);
            return true;
        }
        default:
            if (c == '-' || isDigit(c)) return parseNumber(values_[index]);
            return false;
    }
}

bool SaveJson::parseNumber(Value& v) {
    const size_t start = pos_;
    const bool negative = in_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ >= in_.size() || !isDigit(in_[pos_])) return false;
    // The integer part's value, read as it is scanned; kept only when it has at most 18 digits,
    // which no 64-bit integer overflows.
    const size_t digitsStart = pos_;
    uint64_t whole = 0;
    // A leading zero stands alone: in 012 the scan stops at the 1, which the caller then refuses.
    if (in_[pos_] == '0') {
        ++pos_;
    } else {
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // May wrap around on a long run of digits. That is defined for an unsigned type, and
            // the result is then ignored because of the digit count.
            whole = whole * 10 + static_cast<uint64_t>(in_[pos_] - '0');
            ++pos_;
        }
    }
    const size_t wholeDigits = pos_ - digitsStart;
    bool isFloat = false;
    if (pos_ < in_.size() && in_[pos_] == '.') {
        isFloat = true;
        ++pos_;
        if (pos_ >= in_.size() || !isDigit(in_[pos_])) return false;
        while (pos_ < in_.size() && isDigit(in_[pos_])) ++pos_;
    }
    if (pos_ < in_.size() && (in_[pos_] == 'e' || in_[pos_] == 'E')) {
        isFloat = true;
        ++pos_;
        if (pos_ < in_.size() && (in_[pos_] == '+' || in_[pos_] == '-')) ++pos_;
        if (pos_ >= in_.size() || !isDigit(in_[pos_])) return false;
        while (pos_ < in_.size() && isDigit(in_[pos_])) ++pos_;
    }
    // A fraction or exponent makes a Float even when the value is whole: 1e3 is a Float, 1000 an
    // Int.
    if (!isFloat && wholeDigits <= 18) {
        v.type = Type::Int;
        v.integer = negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
        return true;
    }
    const char* b = in_.data() + start;
    const char* e = in_.data() + pos_;
    // Integers of 19 digits or more: 9223372036854775807 is still an Int, 9223372036854775808 a
    // Uint, and 18446744073709551616 fits neither and falls through to Float.
    if (!isFloat) {
        if (*b == '-') {
            int64_t n = 0;
            auto r = std::from_chars(b, e, n);
            if (r.ec == std::errc() && r.ptr == e) {
                v.type = Type::Int;
                v.integer = n;
                return true;
            }
        } else {
            uint64_t n = 0;
            auto r = std::from_chars(b, e, n);
            if (r.ec == std::errc() && r.ptr == e) {
                if (n <= static_cast<uint64_t>(INT64_MAX)) {
                    v.type = Type::Int;
                    v.integer = static_cast<int64_t>(n);
                } else {
                    v.type = Type::Uint;
                    v.unsignedInteger = n;
                }
                return true;
            }
        }
        // Out of 64-bit range: kept as a floating-point number.
    }
    // strtod needs a terminating zero, which a view into the text does not have.
    std::string token(b, e);
    v.type = Type::Float;
    v.number = std::strtod(token.c_str(), nullptr);
    return std::isfinite(v.number);  // 1e400 is not a number this reader can keep
}

// Expects pos_ on the opening quote and leaves it after the closing one. `out` is a view into the
// text, or into an entry of decoded_ once an escape occurs. Those entries must stay in place while
// later strings are added, or earlier views would dangle.
bool SaveJson::parseString(std::string_view& out) {
    ++pos_;  // opening quote
    const size_t start = pos_;
    std::string* decoded = nullptr;
    size_t copiedUpTo = start;
    while (pos_ < in_.size()) {
        const unsigned char c = static_cast<unsigned char>(in_[pos_]);
        if (!kStringStops[c]) {
            ++pos_;
            continue;
        }
        if (c == '"') {
            // Adds the plain run after the last escape. For a\nb the decoded string gets "a" at
            // the backslash, then the line feed, then "b" here.
            if (decoded) {
                decoded->append(in_.data() + copiedUpTo, pos_ - copiedUpTo);
                out = *decoded;
            } else {
                out = in_.substr(start, pos_ - start);
            }
            ++pos_;
            return true;
        }
        if (c < 0x20) return false;
        if (c == '\\') {
            if (!decoded) decoded = &decoded_.emplace_back();
            decoded->append(in_.data() + copiedUpTo, pos_ - copiedUpTo);
            if (++pos_ >= in_.size()) return false;
            const char e = in_[pos_++];
            switch (e) {
                case '"':
                    *decoded += '"';
                    break;
                case '\\':
                    *decoded += '\\';
                    break;
                case '/':
                    *decoded += '/';
                    break;
                case 'b':
                    *decoded += '\b';
                    break;
                case 'f':
                    *decoded += '\f';
                    break;
                case 'n':
                    *decoded += '\n';
                    break;
                case 'r':
                    *decoded += '\r';
                    break;
                case 't':
                    *decoded += '\t';
                    break;
                case 'u': {
                    auto hex4 = [&](uint32_t& cp) {
                        if (pos_ + 4 > in_.size()) return false;
                        cp = 0;
                        for (int k = 0; k < 4; ++k) {
                            const int h = hexValue(in_[pos_ + k]);
                            if (h < 0) return false;
                            cp = cp * 16 + static_cast<uint32_t>(h);
                        }
                        pos_ += 4;
                        return true;
                    };
                    uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // lone low surrogate
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = 0;
                        if (pos_ + 2 > in_.size() || in_[pos_] != '\\' || in_[pos_ + 1] != 'u') return false;
                        pos_ += 2;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(*decoded, cp);
                    break;
                }
                default:
                    return false;
            }
            // The next plain run starts after the escape; without this the escape's own characters
            // would be copied too.
            copiedUpTo = pos_;
            continue;
        }
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        const size_t n = utf8Length(in_, pos_);
        if (n == 0) return false;
        pos_ += n;
    }
    return false;
}

// ---- writer ------------------------------------------------------------------------------------

void SaveJson::Writer::newline() {
    out_ += '\n';
    out_.append(2 * open_.size(), ' ');
}

// Runs before each key, value and opening bracket. A value right after its key needs nothing, as
// key has already written the comma and line break for the pair; nor does the root.
void SaveJson::Writer::separator() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    const bool had = open_.back().hasItems;
    open_.back().hasItems = true;
    if (had) out_ += ',';
    if (inlineDepth_ > 0) {
        if (had) out_ += ' ';
    } else {
        newline();
    }
}

void SaveJson::Writer::afterValue() {}

void SaveJson::Writer::open(char c, bool inlined) {
    // Must run before the push, so that the comma and indentation are those of the parent. An
    // inlined container thus still starts on its parent's next line, and only its contents stay
    // together.
    separator();
    out_ += c;
    open_.push_back({false, inlined});
    if (inlined) ++inlineDepth_;
}

void SaveJson::Writer::close(char c) {
    // Copied, since pop_back destroys the entry. There must be an open container. Popping before
    // newline puts the bracket at the parent's indentation, and an empty container closes directly
    // as {} or [].
    const Open o = open_.back();
    open_.pop_back();
    if (o.inlined) --inlineDepth_;
    if (o.hasItems && inlineDepth_ == 0 && !o.inlined) newline();
    out_ += c;
}

void SaveJson::Writer::beginObject(bool inlineObject) {
    // Everything inside an inlined container is inlined too, which keeps the depth count balanced:
    // {"x": 1, "y": 2} stays on one line whatever it holds.
    open('{', inlineObject || inlineDepth_ > 0);
}

void SaveJson::Writer::endObject() {
    close('}');
}

void SaveJson::Writer::beginArray() {
    open('[', inlineDepth_ > 0);
}

void SaveJson::Writer::endArray() {
    close(']');
}

void SaveJson::Writer::key(std::string_view k) {
    separator();
    // A short plain name (every key the game writes) goes out quoted and with its ": " in one
    // piece; anything else through the escaping writer.
    char quoted[64];
    // The 4 extra bytes are two quotes, the colon and the space, so names of up to 60 bytes fit
    // the buffer.
    const bool plain = k.size() + 4 <= sizeof quoted && std::none_of(k.begin(), k.end(), [](char c) {
                           return kStringStops[static_cast<unsigned char>(c)];
                       });
    if (plain) {
        quoted[0] = '"';
        std::memcpy(quoted + 1, k.data(), k.size());
        std::memcpy(quoted + 1 + k.size(), "\": ", 3);
        out_.append(quoted, k.size() + 4);
    } else {
        appendString(k);
        out_ += ": ";
    }
    // Tells the next separator call to write nothing, so the value follows on the same line.
    afterKey_ = true;
}

void SaveJson::Writer::value(int64_t v) {
    separator();
    appendInt(v);
}

void SaveJson::Writer::value(std::string_view s) {
    separator();
    appendString(s);
}

void SaveJson::Writer::appendInt(int64_t v) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room here.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

// Escapes what JSON requires; invalid UTF-8 (a name from a damaged source) becomes U+FFFD so the
// document stays readable.
void SaveJson::Writer::appendString(std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out_ += '"';
    size_t i = 0;
    while (i < s.size()) {
        // Plain ASCII runs go in one piece.
        size_t run = i;
        while (run < s.size()) {
            if (kStringStops[static_cast<unsigned char>(s[run])]) break;
            ++run;
        }
        if (run > i) {
            out_.append(s.data() + i, run - i);
            i = run;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t n = utf8Length(s, i);
            // Only one byte is skipped, then the scan resumes, so a cut-off E2 82 becomes two
            // replacement characters. Valid sequences are copied unescaped and pass the same check
            // when read back.
            if (n == 0) {
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(s.data() + i, n);
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 15];
                } else {
                    out_ += static_cast<char>(c);
                }
        }
        ++i;
    }
    out_ += '"';
}
