/*
 * Passes the kit's requests on to the one registered host through a plain pointer; with none set,
 * the counts read 0, the layer null and the scale 1.
 */
#include "uikit/KitHost.h"

namespace {
KitHost* g_host = nullptr;
}

KitHost* KitHost::get() {
    return g_host;
}

void KitHost::set(KitHost* host) {
    g_host = host;
}

unsigned KitHost::increaseDialogs() {
    return g_host ? g_host->increaseDialogLayerCount() : 0;
}

unsigned KitHost::decreaseDialogs() {
    return g_host ? g_host->decreaseDialogLayerCount() : 0;
}

engine::Node* KitHost::currentGameLayer() {
    return g_host ? g_host->gameLayer() : nullptr;
}

float KitHost::shopScale() {
    return g_host ? g_host->getShopScale() : 1.0f;
}
