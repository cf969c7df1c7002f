// The guitars: each is tuned by a swipe down its strings, from its upper dot to its lower one.

#include <algorithm>

#include "rooms/common/Sounds.h"
#include "rooms/studyroom/StudyRoom.h"

namespace tansyvale {
namespace {

// Indexed like guitar and guitarProgress, so the order here must match the order of the guitars.
constexpr std::array kTunedPictures{"Giter_1_2-ipad.png", "Giter_2_2-ipad.png",
                                    "Giter_3_2-ipad.png"};
/// Where each guitar sparkles when the finger lifts, from its lower dot.
constexpr std::array kSparkleOffsets{Vec2{0, 20}, Vec2{-30, 20}, Vec2{-30, 20}};

}  // namespace

// Brings the guitars in one by one, starting at 0.8, 1.6 and 2.4 seconds. Touch comes back at the
// end of the third guitar's own sequence, so no swipe can begin while a guitar has yet to appear.
void StudyRoom::startMusic() {
    openFrame();
    TouchEnable(false);
    activeTool = Tool::guitars;
    musicInstruments->hide();

    arrowHint->setZ(kOnPieceZ);
    arrowHint->run(forever(animate({"Arrow_1_1-ipad.png", "Arrow_2_2-ipad.png"}, 0.3)));
    arrowHint->run(sequence(delay(2.6), appear()));

    for (Sprite* each : guitar) each->setZ(kPieceZ);
    guitar[0]->run(sequence(delay(0.8), appear()));
    guitar[1]->run(sequence(delay(1.6), appear()));
    guitar[2]->run(sequence(delay(2.4), appear(), call([this] { TouchEnable(true); })));
}

// Moves a guitar on by at most one step per call: untouched to begun on its upper dot, begun to
// tuned on its lower one. Touching the lower dot first changes nothing. A begun guitar stays begun
// when the finger lifts, as releaseGuitars passes it over, so a later touch may finish the swipe.
void StudyRoom::strum(Vec2 point) {
    for (std::size_t which = 0; which < kGuitars; ++which) {
        Strum& progress = guitarProgress[which];
        if (progress == Strum::untouched && upperDot(which)->box().contains(point)) {
            playAloud({"wrench.mp3"});
            progress = Strum::begun;
        } else if (progress == Strum::begun && lowerDot(which)->box().contains(point)) {
            tuneGuitar(which);
        }
    }
}

void StudyRoom::tuneGuitar(std::size_t which) {
    guitarProgress[which] = Strum::tuned;
    guitar[which]->setPicture(kTunedPictures[which]);
    playAloud({"wrench.mp3"});
    ParticalSprey1(lowerDot(which)->position() + Vec2{0, 20} * scaleAvg, "MusicMove.plist");
    audio().playEffect("perfect.mp3");
    // Stopping also drops the delayed appear(), which could otherwise show the arrow again after
    // hide().
    arrowHint->stopAllActions();
    arrowHint->hide();
}

void StudyRoom::releaseGuitars() {
    for (std::size_t which = 0; which < kGuitars; ++which) {
        // Turning tuned into confirmed lets a guitar sparkle once, on the first lift after its
        // tuning.
        if (guitarProgress[which] != Strum::tuned) continue;
        guitarProgress[which] = Strum::confirmed;
        ParticalSprey1(lowerDot(which)->position() + kSparkleOffsets[which] * scaleAvg,
                       "cleanParticles.plist");
        playAloud({"fix_success.mp3"});
    }
    // With two guitars confirmed and the third begun, the count is 2 and the task goes on.
    if (std::ranges::count(guitarProgress, Strum::confirmed) != kGuitars) return;
    taskStage = Stage::last;
    applaud(0.5, 2, &StudyRoom::MusicCompleted);
}

void StudyRoom::MusicCompleted() {
    hideAll(guitar);
    hideAll(guitarDot);
    musicZone->hide();
    musicInstruments->setPicture("Music_Instruments_1_2-ipad.png");
    musicInstruments->show();
    closeFrame({850, 380});
    playAloud({"fix_success.mp3", "superb1.mp3"});
    finishRepair(musicDone, 3.5);
}

}  // namespace tansyvale
