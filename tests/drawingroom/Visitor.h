#pragma once

#include "tests/Playing.h"

namespace tansyvale::tools {

inline constexpr const char* kLampDust = "Light_Dust_1_1-ipad.png";
inline constexpr const char* kSpray = "Spy_1_1-ipad.png";
inline constexpr const char* kCloseUp = "Alert_1_1-ipad.png";
inline constexpr const char* kPliers = "pliers_open.png";
inline constexpr const char* kMendedSofa = "Red_Sofa_1_1-ipad.png";
inline constexpr const char* kCloth = "B_T_Tower_PG_5-ipad.png";
inline constexpr const char* kGlue = "glue_01.png";
inline constexpr const char* kMendedWindow = "Drawing_Room_Window_1_3-ipad.png";

// The broken things, in design units.
inline constexpr Vec2 kAtLamp{535, 695};
inline constexpr Vec2 kAtTv{130, 490};
inline constexpr Vec2 kAtSofa{540, 380};
inline constexpr Vec2 kAtWindow{840, 620};

struct Visitor : RoomVisitor {
    explicit Visitor(Machine machine = blind())
        : RoomVisitor(drawingRoomGuide(), std::move(machine)) {}

    /// Cleans the lamp, and stops right after the move that finishes it.
    void sprayLampClean() {
        tap(at(kAtLamp));
        wait(2.8);
        press(aim(kSpray));
        rub(at(kAtLamp), 256);
        release();
    }

    /// In the window or out of it.
    Vec2 placeOf(const std::string& picture) const { return all(picture).back().box.centre(); }
};

}  // namespace tansyvale::tools
