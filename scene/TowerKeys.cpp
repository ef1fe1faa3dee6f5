#include "scene/TowerKeys.h"

#include <algorithm>
#include <cmath>

#include "scene/GameLayer.h"
#include "scene/HomeScrollView.h"

TowerKeys::TowerKeys(GameLayer& layer, const TowerMetrics& metrics) : layer_(layer), m_(metrics) {
    engine::KeyDispatcher::instance().addListener(this);
}

TowerKeys::~TowerKeys() {
    engine::KeyDispatcher::instance().removeListener(this);
}

int TowerKeys::floorsPerPage() const {
    // The floors that fit above the ground band, at least one.
    const float room = layer_.visibleHeight() - m_.baseHeight;
    return std::max(1, static_cast<int>(room / m_.shopHeight));
}

float TowerKeys::topRest() const {
    return std::floor(topOffset() / m_.shopHeight) * m_.shopHeight;
}

float TowerKeys::topOffset() const {
    HomeScrollView* view = layer_.getScrollView();
    return view ? std::max(0.0f, -view->minContainerOffset().y) : 0.0f;
}

bool TowerKeys::keyPressed(engine::Key key) {
    using engine::Key;
    if (key != Key::PageUp && key != Key::PageDown && key != Key::Home && key != Key::End) return false;
    // A dialog, an alert, a ride or the floor-moving mode has the screen.
    if (!layer_.noDialogOpen()) return false;
    HomeScrollView* view = layer_.getScrollView();
    if (!view) return false;
    // Several presses in a row add up from where the previous one is going (when the scroll that
    // runs is plausibly that one, not the to-do icon's).
    const float page = m_.shopHeight * static_cast<float>(floorsPerPage());
    const float now = layer_.getContentOffset().y;
    const float from = view->isAnimating() && std::fabs(target_ - now) <= page ? target_ : now;
    switch (key) {
        case Key::Home:
            scrollTo(0);
            break;
        case Key::End:
            scrollTo(topRest());
            break;
        default: {
            const float moved = from + (key == Key::PageUp ? page : -page);
            scrollTo(std::round(moved / m_.shopHeight) * m_.shopHeight);
            break;
        }
    }
    return true;
}

void TowerKeys::scrollTo(float offset) {
    target_ = std::clamp(offset, 0.0f, topRest());
    if (HomeScrollView* view = layer_.getScrollView())
        view->setContentOffsetInDuration({0, -target_}, kScrollSeconds);
}
