#pragma once

// The study room's pictures, and the steps that several of its tests take.

#include <string>
#include <utility>
#include <vector>

#include "engine/ParticleSystem.h"
#include "tests/Playing.h"

namespace tansyvale::tools::study {

inline constexpr const char* kFrame = "Alert_1_1-ipad.png";
inline constexpr const char* kDarkLamp = "Lamp_1_2-ipad.png";
inline constexpr const char* kBulb = "Lamp_1_5-ipad.png";
inline constexpr const char* kTornChair = "Chair_1_2-ipad.png";
inline constexpr const char* kMendedChair = "Chair_1_1-ipad.png";
inline constexpr const char* kPliers = "pliers_open.png";
inline constexpr const char* kThread = "Thred.png";
inline constexpr const char* kTear = "Cloth_Pink_1_2-ipad.png";
inline constexpr const char* kPatch = "Cloth_Pink_1_1-ipad.png";
inline constexpr const char* kCrackedCupboard = "Cabort_1_1-ipad.png";
inline constexpr const char* kGlue = "glue_01.png";

// Where a tap starts each repair, in a window of 1024 x 768.
inline constexpr Vec2 kOnLamp{190, 540};
inline constexpr Vec2 kOnChair{430, 250};
inline constexpr Vec2 kOnUpperCrack{601, 600};
inline constexpr Vec2 kOnGuitars{850, 380};

struct Visitor : RoomVisitor {
    explicit Visitor(Machine machine = blind())
        : RoomVisitor(studyRoomGuide(), std::move(machine)) {}

    Vec2 placeOf(const std::string& picture) const { return piece(picture).box.centre(); }
};

/// Where the particle effects that have not yet been removed lie, oldest first.
inline std::vector<Vec2> bursts() {
    std::vector<Vec2> places;
    engine::director().runningScene()->forEach([&](engine::Node& node) {
        if (dynamic_cast<engine::ParticleSystem*>(&node)) places.push_back(node.position());
    });
    return places;
}

}  // namespace tansyvale::tools::study
