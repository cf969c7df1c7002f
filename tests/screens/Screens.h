#pragma once

// Short cuts to the three screens outside the rooms.

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "tests/Playing.h"

namespace tansyvale::tools {

inline constexpr const char* kPlayButton = "BT_Play_1_2-ipad.png";
inline constexpr const char* kHomeButton = "BT_Home_1_1-ipad.png";
inline constexpr const char* kSaveButton = "BT_Icon_1_2-ipad.png";

/// Goes from the title screen to the overview's first frame.
inline void pressPlay(Player& player) {
    player.wait(1);
    player.tapOn(kPlayButton);
    player.waitUntil([&] { return player.screen() == "ChooseBunch"; });
}

/// Does what the camera button of the room with that number does.
inline void openCertificate(Player& player, int room = 4) {
    bg = room;
    SceneManager::OnCertificate();
    player.step();
    player.forget();
}

}  // namespace tansyvale::tools
