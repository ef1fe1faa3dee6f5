/*
 * Takes pictures through a single pending slot. hour() and watch() request one with shoot(), which
 * also marks the frame for drawing; afterDraw() then saves the file and frees the slot. A modal's
 * name serves both as its file name and as the key for "already seen", so changing details are
 * stripped from alert texts.
 */
#include "app/bot/BotCamera.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/text/Translator.h"
#include "app/bot/BotContext.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/render/Renderer.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "ui/SettingLayer.h"
#include "ui/ShopInfoLayer.h"
#include "uikit/ScrollViewEx.h"
#include "uikit/TarnAlertView.h"

namespace {

// A file-name-safe lower-case slug of at most `max` characters.
std::string slug(const std::string& text, size_t max = 48) {
    // Runs of other ASCII characters collapse into one dash: "Not enough BUCKS. Get" becomes
    // "not-enough-bucks-get".
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes lie in 0x80 to 0xBF, so the cut waits for the next character to
        // start and the result can run up to three bytes past `max`.
        if (out.size() >= max && (u < 0x80 || u >= 0xC0)) break;  // never inside a character
        if (std::isalnum(u)) {
            out.push_back(static_cast<char>(std::tolower(u)));
        } else if (u >= 0x80) {
            out.push_back(c);  // a text in another script keeps its characters (whole, below)
        } else if (!out.empty() && out.back() != '-') {
            out.push_back('-');
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// Classes named as pages ("...View") shown under a node.
void pageNames(const engine::Node* node, std::vector<std::string>& out) {
    if (!node->isVisible() || node->getOpacity() == 0) return;
    const std::string name = BotContext::className(node);
    // The "::" test leaves out namespaced classes such as engine::ScrollView, which also end in
    // "View".
    if (name.size() > 4 && name.find("::") == std::string::npos &&
        name.compare(name.size() - 4, 4, "View") == 0 && std::find(out.begin(), out.end(), name) == out.end())
        out.push_back(name);
    for (const engine::Node* child : node->getChildren()) pageNames(child, out);
}

}  // namespace

void BotCamera::prepare() {
    if (ctx_.options.shotsDir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(ctx_.options.shotsDir, ec);
}

void BotCamera::hour(int hour, const engine::Node* modal) {
    // The hour is marked as done only when its picture can be requested, so an hour that begins
    // under a modal is caught once the modal is gone.
    if (hour == lastHour_ || modal || !pendingShot_.empty()) return;
    lastHour_ = hour;
    char name[32];
    std::snprintf(name, sizeof name, "tower-hour-%02d", hour);
    shoot(name);
}

void BotCamera::watch(engine::Node* modal) {
    const int64_t n = ctx_.frame;
    // Naming a modal walks its nodes, so it is done only on every tenth frame.
    if (!modal || n % 10 != 0) return;
    const std::string name = modalName(modal);
    if (name != candidate_) {
        candidate_ = name;
        candidateSince_ = n;
    } else if (n - candidateSince_ >= 30 && shot_.insert(name).second) {
        ++ctx_.figures.dialogsSeen;
        shoot(name);
    }
}

void BotCamera::afterDraw(engine::Renderer& screen) {
    if (pendingShot_.empty()) return;
    const std::string path = ctx_.options.shotsDir + "/" + pendingShot_ + ".png";
    if (!screen.saveScreenshot(path)) ctx_.figures.troubles.push_back("cannot write " + path);
    // Cleared even after a failed write, so the slot is free for the next picture and this one is
    // not retried.
    pendingShot_.clear();
}

void BotCamera::shoot(const std::string& name) {
    if (ctx_.options.shotsDir.empty() || !pendingShot_.empty()) return;
    pendingShot_ = name;
    wantDraw_ = true;
}

std::string BotCamera::modalName(engine::Node* modal) const {
    if (auto* alert = dynamic_cast<TarnAlertView*>(modal)) {
        std::string text = alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "";
        const auto replace = [&text](const std::string& what, const std::string& with) {
            // An empty string matches everywhere, and the loop below would never end.
            if (what.empty()) return;
            // The search resumes after the inserted text; otherwise a resident called "one" would
            // be found again inside "someone" forever.
            for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
                text.replace(at, what.size(), with);
        };
        for (const auto& person : ctx_.world->getResidents()) replace(person->getName(), "someone");
        // Floor names are translated first, to match them as they appear in the message.
        for (const auto& shop : ctx_.world->getShops()) replace(engine::tr(shop->getName()), "a floor");
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                   text.end());
        return "alert-" + slug(text);
    }
    std::string name = slug(BotContext::className(modal));
    if (auto* floor = dynamic_cast<ShopInfoLayer*>(modal); floor && floor->getShop())
        name += floor->getShop()->isApartment() ? "-apartment" : "-shop";
    std::vector<std::string> pages;
    if (auto* store = dynamic_cast<SettingLayer*>(modal)) {
        name += "-page" + std::to_string(store->getCurrentPage());
        // Only the current page is searched, so views on the store's other pages stay out of the
        // name.
        if (engine::Node* page = store->getPage(store->getCurrentPage())) pageNames(page, pages);
    } else {
        pageNames(modal, pages);
    }
    for (const std::string& p : pages) name += "-" + slug(p);
    return name;
}
