/*
 * Builds the reward card, spins it in and handles its buttons. The frame, the room's picture and
 * the button menu are children of the card, so they turn and grow with it. Saving takes two steps:
 * ImageGenerate1 hides the buttons and captures the screen, and MoveFile11, a tenth of a second
 * later, shows them again and reports the result that pictureSaved carried over.
 */
#include "screens/Certificate.h"

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/RenderTexture.h"

namespace tansyvale {
namespace {

constexpr int kFrameZ = 1;
constexpr int kRoomPictureZ = 2;
constexpr int kButtonZ = 100;
constexpr Seconds kSpinTime = 1;

// Any number other than 1 to 4, 0 included, gives the study room's picture.
const char* pictureOfRoom(int number) {
    switch (number) {
        case 1:
            return "BathRoom.png";
        case 2:
            return "BedRoom.png";
        case 3:
            return "Drawing Room.png";
        case 4:
            return "Kitchen.png";
        default:
            return "StudyRoom.png";
    }
}

/// A high hop and a low one, over and over.
Action bobbing(Vec2 rest, float height) {
    // One round takes 0.5 + 4 * 0.3 = 1.7 seconds. With a height of 10 the hops reach 10 and 5.
    // The moves go to fixed places, so the item doesn't drift however long it bobs.
    return forever(delay(0.5), moveTo(0.3, rest + Vec2{0, height}), moveTo(0.3, rest),
                   moveTo(0.3, rest + Vec2{0, height / 2}), moveTo(0.3, rest));
}

}  // namespace

Certificate::Certificate() {
    photo = addSprite("Photo_1_1-ipad.jpg", winSize.centre(), 1);
    photo->crop(winSize);
    photo->setOpacity(180);
    addSpriteTo(*photo, "Frame_1_Pg_6-ipad.png", GetPosition(kMiddle), stretched(0.95f), kFrameZ);
    addSpriteTo(*photo, pictureOfRoom(bg), GetPosition(kMiddle), {0.88f * scaleX, 0.86f * scaleY},
                kRoomPictureZ);
    addMenuItem();
    spinIn();
}

void Certificate::addMenuItem() {
    buttonMenu = photo->addChild(std::make_unique<Menu>(), kButtonZ);
    // onPress is a plain function pointer, which fits the static handlers. onmnuSave needs this
    // object, and plays a shutter sound in place of the click, so its button is added without this
    // helper.
    const auto addToRow = [this](const char* picture, float x, void (*onPress)()) {
        return buttonMenu->addItem(picture, GetPosition({x, 75}), 0.9f * scaleAvg, [onPress] {
            audio().playEffect("BtnSound.mp3");
            onPress();
        });
    };
    const Vec2 savePlace = deviceCheck == 5 ? Vec2{960, 710} : Vec2{950, 700};

    addToRow("BT_Icon_1_3-ipad.png", 335, onmnuPlay);
    MenuItem* moreGamesItem = addToRow("BT_Icon_1_4-ipad.png", 860, onmnuMoreGame);
    buttonMenu->addItem("BT_Icon_1_2-ipad.png", GetPosition(savePlace), 0.8f * scaleAvg,
                        [this] { onmnuSave(); });
    addToRow("BT_Icon_1_5-ipad.png", 510, tryPostOnFB);
    addToRow("BT_Icon_1_6-ipad.png", 685, trySendATweet);
    addToRow("BT_Icon_1_1-ipad.png", 160, trySendAnEmail);

    moreGamesItem->run(bobbing(moreGamesItem->position(), 10 * scaleMin));
}

// Turning and growing run side by side. A quarter turn each 0.1 seconds makes about 900 degrees in
// the one second of growth, which would leave the card upside down. The turning has no end of its
// own, so onmnuEmail has to stop it.
void Certificate::spinIn() {
    photo->setScale(0);
    photo->run(forever(rotateBy(0.1, 90)));
    photo->run(scaleTo(kSpinTime, 1));
    scheduleOnce(&Certificate::onmnuEmail, kSpinTime);
}

void Certificate::onmnuEmail() {
    // The actions must stop before the values are set, or the turning would carry the card away
    // from 0 again.
    photo->stopAllActions();
    photo->setRotation(0);
    photo->setScale(1);
}

void Certificate::onTouchBegan(Vec2 point) {
    debugLog("%f,%f", point.x, point.y);
}

void Certificate::onmnuPlay() {
    InterfaceJNI::IntertialCall_Video();
    SceneManager::OnMainMenu();
}

void Certificate::onmnuSave() {
    audio().playEffect("Camera.mp3");
    ImageGenerate1();
    scheduleOnce(&Certificate::MoveFile11, 0.1);
}

void Certificate::ImageGenerate1() {
    // The buttons must be hidden before the capture, and stay so until MoveFile11 runs.
    buttonMenu->hide();
    RenderTexture capture(winSize);
    capture.paint({this});
    pictureSaved = capture.save("screenshot.png");
}

void Certificate::MoveFile11() {
    buttonMenu->show();
    if (pictureSaved) {
        InterfaceJNI::TakeCamera();
        showMessage("Photo saved SuccessFull", "");
    } else {
        showMessage("Photo could not be saved", "");
    }
}

}  // namespace tansyvale
