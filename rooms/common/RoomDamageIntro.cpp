// The damage intro runs when a room is entered and after each repair. It dims the room and pops a
// marker on whatever is still broken. When nothing is, the room is finished.

#include "rooms/common/Room.h"

namespace tansyvale {

void Room::CrashAlertCall() {
    TouchEnable(false);
    // New sprites replace the old pointers below, so those of the last intro have to be hidden
    // while they can still be reached.
    hideIntro();

    const auto [crash, poof, snap] = damage();
    dimOverlay = addSprite("FullBlack.png", winSize.centre(), stretched());
    crashMark = addMarker("Crash-iPad.png", crash);
    poofMark = addMarker("Poof.png", poof);
    snapMark = addMarker("Snap.png", snap);

    const bool marksAnything = crash.broken || poof.broken || snap.broken;
    if (marksAnything) {
        dimOverlay->setOpacity(50);
    } else {
        hideIntro();
    }

    if (isRepaired()) {
        store().setInteger(traits_.key, 1);
        cameraItem->enable();
        cameraItem->show();
        if (!traits_.touchWhenFinished) return;
    }
    // Works as a timer even when the dimmer is hidden: touch comes back after 1.7 + 0.2 + 0.2 =
    // 2.1 s with markers, and after 1.1 s without.
    dimOverlay->run(sequence(delay(marksAnything ? 1.7 : 0.7), fadeOut(0.2), delay(0.2),
                             call([this] { TouchEnable(true); })));
}

// A marker starts at scale 0, so one that is not broken stays unseen yet still gives `hideIntro` a
// sprite to hide. With a wait of 0.7 s the sparks fly at 0.7, the crash sounds at 0.95 and the
// dust falls at 1.35.
Sprite* Room::addMarker(const std::string& picture, const Damage& damage) {
    Sprite* marker = addSprite(picture, damage.at, 0, damage.z);
    if (!damage.broken) return marker;

    const Vec2 sparks = damage.sparksAt.value_or(damage.at);
    const Vec2 dust = sparks - Vec2{0, damage.dustDrop * scaleMin};
    marker->run(sequence(delay(damage.wait),
                         call([=, this] { ParticalCrash(sparks, "breakSpark.plist"); }),
                         scaleTo(0.25, 0.55f * scaleMin), call([this] { CraSHSoundCall(); }),
                         scaleTo(0.2, 0.45f * scaleMin), scaleTo(0.2, 0.55f * scaleMin),
                         call([=, this] { ParticalCrash(dust, "dustFall.plist"); })));
    return marker;
}

void Room::ParticalCrash(Vec2 point, const std::string& file) {
    addParticles(point, file, 3);
}

void Room::CraSHSoundCall() const {
    if (traits_.restoresVolume) audio().setEffectsVolume(1);
    audio().playEffect("tile_break-02.mp3");
}

void Room::introAfter(Seconds wait) {
    run(sequence(delay(wait), call([this] { CrashAlertCall(); })));
}

void Room::endRepair(Seconds wait) {
    TouchEnable(false);
    introAfter(wait);
}

void Room::hideIntro() {
    // `CrashAlertCall` sets all four together, so the dimmer answers for the markers too. Before
    // the first intro they are null.
    if (dimOverlay) hideAll({dimOverlay, crashMark, poofMark, snapMark});
}

}  // namespace tansyvale
