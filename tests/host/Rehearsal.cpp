// Plays from the title screen through the kitchen to a saved picture, and prints the `drive`
// commands that repeat it. test_play.py performs them in the real window.

#include <iostream>

#include "tools/player/Guide.h"

int main() try {
    using namespace tansyvale::tools;
    Player player;
    walkTo(player, kitchenGuide());
    finishRoom(player, kitchenGuide());
    player.wait(0.5);
    player.tapOn(kCameraButton);
    player.wait(1.5);
    player.tapOn("BT_Icon_1_2-ipad.png");
    player.wait(0.5);
    std::cout << player.script();
} catch (const std::exception& stuck) {
    std::cerr << stuck.what() << '\n';
    return 1;
}
