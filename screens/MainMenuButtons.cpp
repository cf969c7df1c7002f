// The title screen's six buttons, and the music that one of them switches.

#include "screens/MainMenu.h"

namespace tansyvale {
namespace {

constexpr const char* kMusic = "Backgrund Sound.mp3";
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kSoundOnPicture = "BT_Sound_On_1_2-ipad.png";
constexpr const char* kSoundOffPicture = "BT_Sound_On_1_3-ipad.png";

/// From a press of Play to the house overview. The sparkle lasts as long.
constexpr Seconds kPlayDelay = 1.5;

}  // namespace

// The menu has to exist before addPromotion puts items in it, and playItem before bringInPlay
// moves it. The sound button starts left of the design area and Play below it, and both then jump
// into view.
void MainMenu::addButtons() {
    menu = addMenu(kGardenZ);
    soundItem =
        menu->addItem(kSoundOnPicture, GetPosition({-150, 130}), scaleMin, [this] { OnSound(); });
    playItem = menu->addItem("BT_Play_1_2-ipad.png", GetPosition({455, -250}), scaleMin,
                             [this] { OnPlay(); });
    addPromotion("i1.png", "vorlin.png", {70, 500}, vorlin);
    addPromotion("i2.png", "pemmet.png", {70, 620}, pemmet);
    addPromotion("i3.png", "drusk_p.png", {565, 680}, drusk);
    addPromotion("i4.png", "yaxel.png", {675, 680}, yaxel);

    bringInPlay();
    // Three hops in one second, after a wait of 2.4, bring the button to its place at 3.4 seconds.
    soundItem->run(sequence(delay(2.4), jumpTo(1, GetPosition({170, 130}), 15 * scaleY, 3)));
}

void MainMenu::addPromotion(const char* normal, const char* selected, Vec2 position,
                            void (*onPress)()) {
    MenuItem* item = menu->addItem(normal, GetPosition(position), scaleMin, onPress);
    item->setPictures(normal, selected);
    // The item starts at full scaleMin, shrinks to 0.8 of it, and from then on swings between 0.8
    // and 0.9.
    item->run(forever(scaleTo(0.5, 0.8f * scaleMin), scaleTo(0.5, 0.9f * scaleMin)));
}

void MainMenu::bringInPlay() {
    const Vec2 place = GetPosition({455, 130});
    // The slide takes 0.2 seconds but the full turn 0.5, and the hop adds another 0.5. Play
    // therefore lands after one second, which is when the first overlay begins to grow.
    playItem->run(sequence(spawn(moveTo(0.2, place), rotateBy(0.5, 360)),
                           jumpTo(0.5, place, 10 * scaleY, 1)));

    // Once the button has landed it gets its petals, its triangle and a face.
    Sprite* playOverlay1 = addSprite("BT_Play_1_3-ipad.png", place, 0, kGardenZ);
    Sprite* playOverlay2 = addSprite("BT_Play_1_4-ipad.png", place, 0, kGardenZ);
    Sprite* playOverlay3 = addSprite("BT_Play_1_1-ipad.png", place, 0, kGardenZ);
    // The overlays wait at scale 0, out of sight. The first is full-grown at 1.5 seconds, when the
    // second starts; that one grows for 0.3 and rocks for 0.6, until 2.4. The third pops up at 3.
    // A change to the landing time above calls for a change to these delays.
    playOverlay1->run(sequence(delay(1), scaleTo(0.5, scaleMin)));
    playOverlay2->run(sequence(delay(1.5), scaleTo(0.3, scaleMin), rotateTo(0.2, 25),
                               rotateTo(0.2, -25), rotateTo(0.2, 0)));
    playOverlay3->run(sequence(delay(3), scaleTo(0.01, scaleMin)));
}

// Music that is already playing is left alone, so coming back to this screen doesn't start the
// track over. The volumes are set in every case, even while the music is paused.
void MainMenu::SoundCheck() {
    const bool on = store().getBool(kSoundKey);
    showSound(on);
    if (!on) {
        // The track waits at its beginning, so that the sound button has something to resume.
        audio().playMusic(kMusic);
        audio().pauseMusic();
    } else if (!audio().isMusicPlaying()) {
        audio().playMusic(kMusic);
    }
    audio().setMusicVolume(0.7f);
    audio().setEffectsVolume(0.8f);
}

void MainMenu::showSound(bool on) {
    const char* picture = on ? kSoundOnPicture : kSoundOffPicture;
    soundItem->setPictures(picture, picture);
}

// The stored key decides, not the state of the player: it is flipped first, and the picture and
// the music then follow it.
void MainMenu::OnSound() {
    audio().playEffect("BtnSound.mp3");
    const bool on = !store().getBool(kSoundKey);
    store().setBool(kSoundKey, on);
    store().flush();
    showSound(on);
    if (!on) {
        audio().pauseMusic();
    } else if (!audio().isMusicPlaying()) {
        // Resuming is enough, because SoundCheck has started the track even when the sound was
        // off.
        audio().resumeMusic();
    }
}

void MainMenu::OnPlay() {
    // The overview opens 1.5 seconds after the press. Without this, a second press in that time
    // would queue another change of screen.
    playItem->disable();
    LoadParticleEffect1(playItem->position());
    audio().playEffect("BtnSound.mp3");
    run(sequence(delay(kPlayDelay), call(PlayCall)));
}

void MainMenu::LoadParticleEffect1(Vec2 point) {
    debugLog("p2.x=%f and p2.y=%f", point.x, point.y);
    addParticles(point, "play_sparkle.plist", kPlayDelay)->setScale(scaleMin);
}

}  // namespace tansyvale
