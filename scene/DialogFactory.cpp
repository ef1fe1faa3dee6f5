/*
 * Holds the installed factory as a borrowed pointer, null until set.
 */
#include "scene/DialogFactory.h"

namespace {
DialogFactory* g_factory = nullptr;
}

DialogFactory* DialogFactory::get() {
    return g_factory;
}

void DialogFactory::set(DialogFactory* factory) {
    g_factory = factory;
}
