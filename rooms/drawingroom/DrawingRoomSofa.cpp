// The sofa: pliers rise from below, and each spring that their jaws touch drops to the floor.

#include <algorithm>

#include "rooms/common/Sounds.h"
#include "rooms/common/Tools.h"
#include "rooms/drawingroom/DrawingRoom.h"

namespace tansyvale {
namespace {

struct SpringTraits {
    const char* picture;
    Vec2 place;
    Seconds sinks;  ///< differs, so that the three bob out of step
    Vec2 pulledTo;
    bool restoresVolume;
    bool praisedIfLast;
};

// clang-format off
constexpr std::array<SpringTraits, 3> kSprings{{
    {"Spiring_1_1-ipad.png", {434, 352}, 0.5, {405, 60}, true,  false},
    {"Spiring_1_2-ipad.png", {535, 364}, 0.8, {480, 60}, true,  true},
    {"Spiring_1_5-ipad.png", {693, 351}, 1.0, {565, 60}, false, false},
}};
// clang-format on

// These two are window pixels, whatever the window's size.
constexpr Vec2 kBob{0, 10};
constexpr Vec2 kGlideAway{800, 0};

}  // namespace

void DrawingRoom::addSprings() {
    for (std::size_t i = 0; i < springs.size(); ++i) {
        const SpringTraits& traits = kSprings[i];
        const Vec2 place = GetPosition(traits.place);
        springs[i].sprite = addSprite(traits.picture, place, 1.3f * scaleMin);
        springs[i].sprite->run(forever(moveTo(traits.sinks, place), moveTo(0.5, place + kBob)));
    }
}

void DrawingRoom::startSofa() {
    audio().playEffect("SelectTool.mp3");
    sofaStarted = true;
    repairRunning = true;
    travel(pliers, moveTo(1, GetPosition({425, 245})));
}

/// In a wide window the pliers stay within reach after their repair. Picking them must not leave
/// the spray hissing, nor take the glue's place while they lie unseen beneath the snapshot.
bool DrawingRoom::canPickPliers() const {
    return activeTool != Tool::spray && activeTool != Tool::glue;
}

void DrawingRoom::dragPliers(Vec2 point) {
    dragTo(pliers, point);
    pliersTip->setPosition(point - Vec2{70 * scaleMin, 0});
    for (std::size_t i = 0; i < springs.size(); ++i) {
        if (!springs[i].pulled && overlap(pliersTip, springs[i].sprite)) return pullSpring(i);
    }
}

void DrawingRoom::pullSpring(std::size_t index) {
    const SpringTraits& traits = kSprings[index];
    if (traits.restoresVolume) audio().setEffectsVolume(1);
    audio().playEffect("sofa_string_attached.mp3");
    pliers->run(snapTwice());

    Spring& spring = springs[index];
    spring.pulled = true;
    spring.sprite->stopAllActions();
    spring.sprite->run(moveTo(2, GetPosition(traits.pulledTo)));
    if (std::ranges::all_of(springs, &Spring::pulled)) finishSofa(traits.praisedIfLast);
}

void DrawingRoom::finishSofa(bool withPraise) {
    activeTool = Tool::none;
    repairRunning = false;
    sofaDone = true;

    travel(pliers, moveTo(3, pliers->position() + kGlideAway));
    sofa->setPicture("Red_Sofa_1_1-ipad.png");
    for (const Spring& spring : springs) spring.sprite->run(sequence(delay(2), fadeOut(0.1)));
    ParticalSprey1(GetPosition(kMiddle), "curedParticles.plist");
    celebrate({"general_success3.mp3"});
    if (withPraise) audio().playEffect("welldone1.mp3");
    endRepair(2.5);
}

}  // namespace tansyvale
