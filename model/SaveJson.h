#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// A small, strict JSON reader and writer for the save document. The world document of a large
// tower is megabytes of small numbers; this reads it into a flat read-only tree and writes it
// straight to text several times faster than a general tree would, so a save or load fits in a
// frame. Whatever it accepts is valid JSON (RFC 8259, UTF-8); anything else is refused.
class SaveJson {
  public:
    enum class Type : uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };

    struct Value {
        Type type = Type::Null;
        bool boolean = false;
        int64_t integer = 0;           // Int
        uint64_t unsignedInteger = 0;  // Uint (above INT64_MAX)
        double number = 0;             // Float
        std::string_view text;         // String
        uint32_t first = 0;            // Array / Object: children are items_[first, first + count)
        uint32_t count = 0;
    };

    // Parses `text` (which must stay alive and unchanged while this tree is used). False on any
    // syntax error, invalid UTF-8, nesting deeper than kMaxDepth or trailing content.
    bool parse(std::string_view text);
    static constexpr int kMaxDepth = 256;
    // A document of more values is refused as it is read, so the tree of any text stays within a
    // few hundred megabytes. The largest tower a save may hold (5000 floors, 25000 people) has
    // about a million.
    static constexpr size_t kMaxValues = 4'000'000;
    // The last parse stopped at kMaxValues.
    bool tooManyValues() const { return tooMany_; }

    const Value& root() const { return values_[0]; }
    // Children of an array or object, in document order; keys are empty for array elements.
    const Value& child(const Value& v, uint32_t i) const { return values_[items_[v.first + i]]; }
    std::string_view key(const Value& v, uint32_t i) const { return keys_[v.first + i]; }

    // Streaming writer of formatted text: objects one member per line, indented by two spaces;
    // arrays of numbers and inline objects (a person, a product) on one line.
    class Writer {
      public:
        void reserve(size_t bytes) { out_.reserve(bytes); }
        // An inline object is written on one line, with everything inside it.
        void beginObject(bool inlineObject = false);
        void endObject();
        void beginArray();
        void endArray();
        void key(std::string_view k);
        void value(int64_t v);
        void value(std::string_view s);
        // Arrays of numbers written on one line.
        template <class It>
        void numberArray(It begin, It end) {
            separator();
            out_ += '[';
            bool firstItem = true;
            for (It it = begin; it != end; ++it) {
                if (!firstItem) out_ += ", ";
                firstItem = false;
                appendInt(static_cast<int64_t>(*it));
            }
            out_ += ']';
            afterValue();
        }
        std::string take() { return std::move(out_); }
        const std::string& text() const { return out_; }

      private:
        void separator();
        void afterValue();
        void newline();
        void appendInt(int64_t v);
        void appendString(std::string_view s);
        std::string out_;
        struct Open {
            bool hasItems = false;  // something was written in this container
            bool inlined = false;
        };
        void open(char c, bool inlined);
        void close(char c);
        std::vector<Open> open_;
        int inlineDepth_ = 0;  // open containers written on one line
        bool afterKey_ = false;
    };

  private:
    bool parseValue(int depth, uint32_t& index);
    bool parseString(std::string_view& out);
    bool parseNumber(Value& v);
    void skipSpace();
    bool literal(std::string_view word);

    std::string_view in_;
    size_t pos_ = 0;
    std::vector<Value> values_;
    std::vector<uint32_t> items_;
    std::vector<std::string_view> keys_;
    std::vector<uint32_t> scratchItems_;
    std::vector<std::string_view> scratchKeys_;
    std::deque<std::string> decoded_;  // strings that held escapes
    bool tooMany_ = false;
};
