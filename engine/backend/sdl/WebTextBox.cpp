/*
 * Mirrors the focused text field into a text box of the web page and feeds the page's edits back
 * into the field. update() compares the field's place with what was last sent and calls the page
 * only on a difference, while apply() turns the box's whole text into backspaces and typed text
 * for TextInput. The two exported C functions are the page's way in. Without Emscripten, update()
 * does nothing and the exports are absent.
 */
#include "engine/backend/sdl/WebTextBox.h"

#include <string>

#include "engine/input/TextInput.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

struct Shown {
    unsigned serial = 0;  // TextInput's count of openings when the box was opened; 0: hidden
    float x = 0, y = 0, w = 0, h = 0, fontPx = 0;
};
Shown shown;

}  // namespace

// Keeps the common start of both texts, deletes the rest of the old one and types the rest of the
// new one. From "cart" to "cable", "ca" stays, two backspaces go out and "ble" is typed.
std::string WebTextBox::apply(const std::string& utf8) {
    TextInputDelegate* field = TextInput::instance().focused();
    if (!field) return {};
    const std::string have = field->editedText();
    // Counted in bytes, then moved back to the start of a character: é (C3 A9) and è (C3 A8) share
    // a first byte but must be replaced whole.
    size_t same = 0;
    while (same < have.size() && same < utf8.size() && have[same] == utf8[same]) ++same;
    while (same > 0 && same < have.size() && isContinuation(static_cast<unsigned char>(have[same]))) --same;
    while (same > 0 && same < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[same]))) --same;
    for (size_t i = same; i < have.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(have[i]))) TextInput::instance().deliverBackspace();
    if (same < utf8.size()) TextInput::instance().deliverText(utf8.substr(same));
    // Looked up again in case a delivery took the focus away.
    TextInputDelegate* now = TextInput::instance().focused();
    return now ? now->editedText() : std::string();
}

void WebTextBox::update(const Letterbox& windowUnits) {
#ifdef __EMSCRIPTEN__
    const TextInput& input = TextInput::instance();
    TextInputDelegate* field = input.focused();
    if (!field) {
        if (shown.serial) EM_ASM({ Module["engineTextBox"](0); });
        shown = {};
        return;
    }
    const Rect area = field->editArea();
    const Vec2 topLeft = windowUnits.toOutput({area.origin.x, area.origin.y + area.size.height});
    const Vec2 bottomRight = windowUnits.toOutput({area.origin.x + area.size.width, area.origin.y});
    Shown now{input.openCount(),
              topLeft.x,
              topLeft.y,
              bottomRight.x - topLeft.x,
              bottomRight.y - topLeft.y,
              field->editFontSize() * windowUnits.unitsPerPoint};
    // A new serial counts as an opening even at the same place, so the next field's text replaces
    // the old one's.
    const bool opening = now.serial != shown.serial;
    if (!opening && now.x == shown.x && now.y == shown.y && now.w == shown.w && now.h == shown.h &&
        now.fontPx == shown.fontPx)
        return;
    shown = now;
    // A box being opened starts with the field's text; one that moves keeps what it holds.
    const std::string text = opening ? field->editedText() : std::string();
    EM_ASM({ Module["engineTextBox"](1, $0, $1, $2, $3, $4, $5 ? UTF8ToString($5) : null); }, now.x, now.y,
           now.w, now.h, now.fontPx, opening ? text.c_str() : nullptr);
#else
    (void)windowUnits;
#endif
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_text_box_changed(const char* utf8) {
    // Static so that the returned pointer outlives the call; the next call overwrites the text.
    static std::string accepted;
    accepted = engine::WebTextBox::apply(utf8 ? utf8 : "");
    return accepted.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void engine_text_box_return() {
    engine::TextInput::instance().deliverReturn();
}
#endif
