/*
 * Makes autoreleased deferred calls and runs them on request; an empty callable does nothing.
 */
#include "uikit/TarnBlock.h"

TarnBlock* TarnBlock::create(std::function<void(engine::Ref*)> call, engine::Ref* argument) {
    auto* b = new TarnBlock(std::move(call), argument);
    b->autorelease();
    return b;
}

TarnBlock::TarnBlock(std::function<void(engine::Ref*)> call, engine::Ref* argument)
    : call_(std::move(call)), argument_(argument) {}

void TarnBlock::run() {
    if (!call_) return;
    // The call may drop the block's last other reference, so both stay retained until it returns.
    engine::RefPtr<TarnBlock> keep(this);
    engine::RefPtr<engine::Ref> arg = argument_;
    call_(arg.get());
}
