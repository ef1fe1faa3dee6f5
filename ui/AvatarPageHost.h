#pragma once

#include <cstdint>

namespace engine {
class Ref;
}

// What the avatar page needs from the dialog that shows it: the owner's avatar dialog, or the
// floor information dialog whose person card is in dress mode. The page borrows its host.
class AvatarPageHost {
  public:
    virtual ~AvatarPageHost() = default;
    // The store opens at the bucks page once the dialog has gone ("YES" to get more bucks).
    virtual void setShowCashBuyingOnQuit(bool on) = 0;
    // Closes the dialog; the dialog applies the page's edits (UICustomAvatarView::onClose) as it
    // closes.
    virtual void closeDialog(engine::Ref* sender) = 0;
    // The page's OK was pressed and its edits applied: rebuild the person tab it was opened from
    // (the page's personTab2Reload). Hosts without tabs ignore it.
    virtual void reloadPersonTab(int32_t /*index*/) {}
};
