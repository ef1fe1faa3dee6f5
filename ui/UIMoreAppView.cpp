/*
 * Shows a vertically scrolling list of entries, each with a picture, a title and a note, and sends
 * an entry's command to the store bridge when its row is tapped. The rows are plain nodes without
 * buttons, so a tap is matched to a row by arithmetic. build stores the content height and row
 * height, and entryAtContentY derives the same row edges from them, so the two must change
 * together.
 */
#include "ui/UIMoreAppView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Translator.h"
#include "model/StoreBridge.h"
#include "uikit/ContainerLayer.h"
#include "uikit/KitHost.h"
#include "uikit/TarnSpriteHolder.h"

namespace {
const char* kFont = "UbuntuTitling-Bold.ttf";
}

// The texts are only marked for translation here; build translates them when it makes the labels,
// so the shared list stays independent of the language.
const std::vector<UIMoreAppView::Entry>& UIMoreAppView::defaultEntries() {
    static const std::vector<Entry> entries = {
        {"moreapp_1.png", engine::N_("Pocket Harbor"),
         engine::N_("Build a busy harbor, one pier at a time, and keep the ferries on time."),
         "visitapp.harbor"},
        {"moreapp_2.png", engine::N_("Night Bakery"),
         engine::N_("Bake through the night and fill the shelves before the town wakes up."),
         "visitapp.bakery"},
    };
    return entries;
}

UIMoreAppView* UIMoreAppView::create(engine::Size size, engine::Vec2 origin) {
    return create(size, origin, defaultEntries());
}

UIMoreAppView* UIMoreAppView::create(engine::Size size, engine::Vec2 origin, std::vector<Entry> entries) {
    auto* view = new UIMoreAppView(size);
    view->autorelease();
    view->entries_ = std::move(entries);
    return view->build(origin) ? view : nullptr;
}

// An index outside the list gives an empty string, here and in the three lookups below. Titles and
// notes come back untranslated.
std::string UIMoreAppView::appSpriteNameWithIndex(int i) const {
    return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i].picture : std::string();
}
std::string UIMoreAppView::appNameWithIndex(int i) const {
    return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i].title : std::string();
}
std::string UIMoreAppView::appNoteNameWithIndex(int i) const {
    return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i].note : std::string();
}
std::string UIMoreAppView::moreApp(int i) const {
    return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i].command : std::string();
}

bool UIMoreAppView::build(engine::Vec2 origin) {
    s_ = KitHost::shopScale();
    const engine::Size size = getViewSize();
    area_ = {origin.x, origin.y, size.width, size.height};
    // The height follows the view, not the number of entries. A view 400 high gets 920, which at
    // s_ = 1 has room for nine rows of 90 under the 25 left at the top.
    contentHeight_ = size.height * 2.3f;
    // Cut to a whole number: a scale of 1.25 gives 112, not 112.5.
    rowHeight_ = std::trunc(90 * s_);
    const float H = contentHeight_, W = size.width;
    setDirection(engine::ScrollViewDirection::Vertical);
    ContainerLayer* content = ContainerLayer::create();
    content->setContentSize({W, H});

    auto* title =
        engine::LabelTTF::create(engine::tr("More Games"), kFont, (s_ - 1) * 12 + 22, {250 * s_, 30 * s_},
                                 engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    title->setColor(engine::Color3B::black());
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(W / 2, H - 5 * s_);
    content->addChild(title);
    if (engine::Sprite* line = TarnSpriteHolder::spriteHolderWithFrameOrFile("line.png")) {
        // Stretches the line to the full width; the lower bound of 1 avoids dividing by zero for
        // an empty picture.
        line->setScaleX(W / std::max(1.0f, line->getContentSize().width));
        line->setPosition(W / 2, H - 25 * s_ - 10 * s_);
        content->addChild(line);
    }
    // Bottom edge of row 0. With H = 920 and s_ = 1 it is 805, so row 0 spans 805 to 895 and row 1
    // spans 715 to 805.
    const float top = std::trunc(H - rowHeight_ - 25 * s_);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const float rowBottom = top - static_cast<float>(i) * rowHeight_;
        const float mid = rowBottom + rowHeight_ / 2;
        // A missing picture leaves just a gap, because the text starts at a fixed x.
        if (TarnSpriteHolder* pic = TarnSpriteHolder::spriteHolderWithFrameOrFile(entries_[i].picture)) {
            pic->setPosition(12 * s_ + pic->getContentSize().width / 2, mid);
            content->addChild(pic);
        }
        const float textX = 86 * s_, textW = W - textX - 8 * s_;
        auto* name = engine::LabelTTF::create(engine::tr(entries_[i].title), kFont, 18, {textW, 22 * s_},
                                              engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        name->setColor(engine::Color3B::black());
        name->setAnchorPoint({0, 1});
        name->setPosition(textX, rowBottom + rowHeight_ - 8 * s_);
        content->addChild(name);
        auto* note = engine::LabelTTF::create(engine::tr(entries_[i].note), kFont, 13, {textW, 52 * s_},
                                              engine::TextHAlignment::Left, engine::TextVAlignment::Top);
        note->setColor({70, 56, 40});
        note->setAnchorPoint({0, 1});
        // At s_ = 1 the name takes 8 to 30 below the row's top and the note 32 to 84, inside the
        // 90 of the row.
        note->setPosition(textX, rowBottom + rowHeight_ - 32 * s_);
        content->addChild(note);
    }
    setContainer(content);
    // y grows upwards, so the content must be shifted down to show its top first: 400 - 920 =
    // -520.
    setContentOffset({0, size.height - H});
    return true;
}

// A row owns its upper edge but not its lower one, so neighbours never both match: with the
// numbers above, y = 805 is row 1 and 806 is row 0. Heights above the first row or below the last
// give -1.
int UIMoreAppView::entryAtContentY(float y) const {
    const float top = std::trunc(contentHeight_ - rowHeight_ - 25 * s_);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const float low = top - static_cast<float>(i) * rowHeight_;
        if (y > low && y <= low + rowHeight_) return static_cast<int>(i);
    }
    return -1;
}

bool UIMoreAppView::onTouchBegan(engine::Touch* touch) {
    // Remembers where the touch began, as a tap counts only if it started inside the view. The
    // origin given to create must therefore be in the same coordinates as the touch location.
    touchInside_ = area_.containsPoint(touch->getLocation());
    return ScrollViewEx::onTouchBegan(touch);
}

void UIMoreAppView::onTouchEnded(engine::Touch* touch) {
    // Judged before the view's own handling ends the drag.
    if (touchInside_ && !isTouchMoved() && getContainer()) {
        // Converting into the content's space accounts for the scroll position: with the view's
        // bottom at 0 and the offset at -520, a touch at 300 becomes 820, which is row 0.
        const int i = entryAtContentY(getContainer()->convertToNodeSpace(touch->getLocation()).y);
        if (i >= 0) StoreBridge::easyJavaCall(entries_[i].command);
    }
    touchInside_ = false;
    ScrollViewEx::onTouchEnded(touch);
}
