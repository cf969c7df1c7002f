// The wash basin is repaired in a close-up of its own, which reports back through `Ind_WashBase`.

#include "rooms/bathroom/BathRoom.h"
#include "rooms/bathroom/RingAlert_Quarn.h"

namespace tansyvale {

void BathRoom::tapBasin() {
    if (!square(100, GetPosition({765, 404})).contains(touchPoint)) return;

    audio().playEffect("SelectTool.mp3");
    TaskRunning = true;
    Ind_WashBase = WashBasinState::closeUpOpen;
    IS_ALERTOPEN = true;
    AlertIndex = kWashBasinCloseUp;
    openCloseUp(RingAlert_Quarn::create());
}

void BathRoom::noticeBasinClosed() {
    Ind_WashBase = WashBasinState::noticed;
    endRepair(1);
}

}  // namespace tansyvale
