#pragma once

// The tower scene with the owner's avatar set up as each test wants it, and helpers to open the
// avatar dialog from the lobby and to press the page's parts on the screen.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemToggle.h"
#include "scene/WorldLayer.h"
#include "tests/support/NoTouches.h"
#include "tests/support/TowerDialogTest.h"
#include "ui/CaretTextField.h"
#include "ui/OwnerAvatarLayer.h"
#include "ui/TowerDialogFactory.h"
#include "ui/UIAvatarScrollView.h"
#include "ui/UICustomAvatarView.h"

namespace avatartest {

// Remembers which store pages the scene asked for (the store dialog is not built here).
struct RecordingFactory : TowerDialogFactory {
    std::vector<int32_t> settingsPages;
    engine::Node* createSettingLayer(int32_t page) override {
        settingsPages.push_back(page);
        return nullptr;
    }
    // Pages hosted straight on the tower let taps through to the floor behind; no floor dialog
    // may open over them.
    engine::Node* createShopInfoLayer(TarnShop&) override { return nullptr; }
};

struct Look {
    int32_t sex = 0;
    TarnPerson::ImageParts parts{2, 3, 4, 5, 2, 3};
    const char* name = "Pello Marsk";
};

class AvatarTest : public TowerDialogTest {
  protected:
    void SetUp() override {
        DialogFactory::set(&factory);
        world = tower(1);
        avatar = TarnPerson::create();
        world->setPlayerAvatar(avatar);
        dress(Look{});
        attach(world);
        frames(1);
    }
    void TearDown() override {
        DialogFactory::set(nullptr);  // the test's factory goes before the scene does
        engine::TextInput::instance().closeKeyboard();
    }

    void dress(const Look& look) {
        avatar->setSex(look.sex);
        avatar->getImageParts() = look.parts;
        avatar->setName(look.name);
    }

    // Taps the lobby and lets the strip settle; the dialog, or null.
    OwnerAvatarLayer* openOwnerDialog(int settleFrames = 30) {
        tap(game->getWorldLayer()->convertToWorldSpace({66 + 127, 40 + 60}));
        frames(settleFrames);
        return dialog();
    }
    OwnerAvatarLayer* dialog() const { return TowerDialogTest::dialog<OwnerAvatarLayer>(); }
    // The page of a host made by the test, else the owner dialog's.
    UICustomAvatarView* page() const {
        if (hostedPage) return hostedPage;
        return dialog() ? dialog()->getPage() : nullptr;
    }

    // Brings cell `k` under the frame by tapping it (it must be next to the frame).
    void tapCell(int k) {
        UIAvatarScrollView* strip = page()->getScrollView();
        const float cw = static_cast<float>(page()->getCellWidth());
        tap(strip->getContainer()->convertToWorldSpace({(k + 1.5f) * cw, 60}));
        frames(30);
    }
    // Moves the strip to cell `k` at once.
    void showCell(int k) {
        page()->scroll2Offset({-static_cast<float>(k * page()->getCellWidth()), 0}, false);
    }
    // Touches the female or the male toggle.
    void touchSex(bool female) {
        tap(centreOf(female ? page()->getFemaleToggle() : page()->getMaleToggle()));
        frames(30);
    }
    void closeWithX() {
        press(dialog()->getCloseMenu());
        frames(30);
    }

    // Keyboard events as the desktop backend gets them from SDL.
    // Longer text comes in several events, each cut between characters.
    void type(const std::string& utf8) {
        SDL_Event e{};
        for (size_t i = 0; i < utf8.size();) {
            size_t n = std::min(utf8.size() - i, sizeof(e.text.text) - 1);
            while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) --n;
            e = SDL_Event{};
            e.type = SDL_TEXTINPUT;
            std::memcpy(e.text.text, utf8.data() + i, n);
            keyboard.handle(e);
            i += n;
        }
    }
    void key(SDL_Keycode k, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        keyboard.handle(e);
    }

    NoTouches noTouches;
    engine::SdlInput keyboard{noTouches};
    RecordingFactory factory;
    TarnWorld* world = nullptr;
    TarnPerson* avatar = nullptr;
    UICustomAvatarView* hostedPage = nullptr;
};

}  // namespace avatartest
