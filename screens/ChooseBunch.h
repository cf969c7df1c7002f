#pragma once

#include <memory>
#include <vector>

#include "app/Screen.h"

namespace tansyvale {

/// The house overview: a doll's house whose five rooms are the doors to the game.
class ChooseBunch final : public Screen {
public:
    static std::unique_ptr<ChooseBunch> create() { return std::make_unique<ChooseBunch>(); }
    ChooseBunch();

private:
    /// A room as the doll's house shows it.
    struct Miniature {
        const char* key = nullptr;
        const char* brokenPicture = nullptr;
        const char* finishedPicture = nullptr;
        Sprite* picture = nullptr;
        Sprites signsOfDamage{};

        bool isFinished() const { return store().getInteger(key) == 1; }
        /// Looks broken or finished, as its key says.
        void refresh() const;
    };

    // The house: ChooseBunch.cpp.
    void LoadAllItem();
    Sprite* addFurnishing(const char* picture, Vec2 position, float size = 1);
    void addRoom(Miniature& room, Vec2 position);
    void addHintArrow(Miniature& room, const char* picture, Vec2 position, Seconds rest);
    void OnGuitar1();
    void OnGuitar2();
    void jumpInPlace(Sprite* guitar) const;
    void TouchOnSprite() override;
    void enterIfTouched(const Sprite* door, void (*open)());
    void OnBack();

    // The progress popup: ChooseBunchPopup.cpp.
    void ShowAlert();
    void addPopupRow(Sprite& panel, const Miniature& room, const char* label, float labelY,
                     float checkY);
    void OnClose();
    static void fillReset(Sprite* fill, Sprite* hint, float held);
    void resetWhenFull(Sprite* fill);
    static void letGoOfReset(Sprite* fill, Sprite* hint, const Menu* buttons);
    static void putAwayHint(Sprite* hint);
    void OnReset();

    Miniature drawingRoom{"DrawingRoom", "Bruch_1_1-ipad.png", "Bruch_1_8-ipad.png"};
    Miniature bathRoom{"BathRoom", "Bruch_1_2-ipad.png", "Bruch_1_11-ipad.png"};
    Miniature studyRoom{"StudyRoom", "Bruch_1_3-ipad.png", "Bruch_1_12-ipad.png"};
    Miniature kitchen{"Kitchen", "Bruch_1_5-ipad.png", "Bruch_1_9-ipad.png"};
    Miniature bedRoom{"BadRoom", "Bruch_1_4-ipad.png", "Bruch_1_10-ipad.png"};

    MenuItem* homeItem = nullptr;
    Sprite* drawingRoomZone = nullptr;
    Sprite* guitarPart1 = nullptr;
    Sprite* guitarPart2 = nullptr;
    Sprite* book = nullptr;

    // Each opening builds a new popup. These belong to the latest, which goes once it has closed.
    Handle<Sprite> popupDimmer;
    Handle<Sprite> popupPanel;
    Handle<Menu> popupMenu;
    Handle<Sprite> popupHint;
    std::vector<Handle<Sprite>> popupChecks;
};

}  // namespace tansyvale
