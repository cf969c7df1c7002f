/*
 * Gives a close-up its back button, which a subclass must both show and enable through `backItem`.
 */
#include "rooms/common/CloseUp.h"

#include <utility>

namespace tansyvale {

void CloseUp::addBackButton(Vec2 position, std::function<void()> callback) {
    Menu* menu = addMenu(10);
    backItem = menu->addItem("BT_Back_2_2-ipad.png", position, scaleMin, std::move(callback));
    backItem->hide();
    backItem->disable();
}

}  // namespace tansyvale
