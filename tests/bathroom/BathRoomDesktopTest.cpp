// What the bathroom's close-ups and its two scratch-off repairs look like.

#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

int brightnessAt(const engine::Image& image, Vec2 point) {
    const engine::Colour colour = image.at(int(point.x), int(point.y));
    return (colour.red + colour.green + colour.blue) / 3;
}

/// A region of a frame beside the same region of an earlier one.
struct Likeness {
    /// Of their brightness, pixel for pixel: near 1 when it is the same picture, however darkened.
    double correlation = 0;
    double brightness = 0;  ///< the later's mean over the earlier's
};

Likeness compare(const engine::Image& earlier, const engine::Image& later, const Rect& region) {
    std::vector<std::pair<double, double>> pairs;
    for (int y = int(region.bottom); y < int(region.top); ++y) {
        for (int x = int(region.left); x < int(region.right); ++x) {
            pairs.emplace_back(brightnessAt(earlier, {float(x), float(y)}),
                               brightnessAt(later, {float(x), float(y)}));
        }
    }
    double meanEarlier = 0;
    double meanLater = 0;
    for (const auto& [a, b] : pairs) {
        meanEarlier += a / double(pairs.size());
        meanLater += b / double(pairs.size());
    }
    double together = 0;
    double spreadEarlier = 0;
    double spreadLater = 0;
    for (const auto& [a, b] : pairs) {
        together += (a - meanEarlier) * (b - meanLater);
        spreadEarlier += (a - meanEarlier) * (a - meanEarlier);
        spreadLater += (b - meanLater) * (b - meanLater);
    }
    const double spread = std::sqrt(spreadEarlier * spreadLater);
    return {spread > 0 ? together / spread : 0, meanLater / meanEarlier};
}

TEST(BathroomCloseUps, DimTheRoomAsItStandsAndReplaceNothingOfIt) {
    struct Case {
        const char* before;  ///< the repair done just before
        const char* closeUp;
        std::function<Rect(const Player&)> uncovered;  ///< a part of the room that it leaves
    };
    // The towel just hung beside its twin, and what the board leaves of the whale's picture.
    const Case mirror{"towel", "mirror",
                      [](const Player& p) { return p.piece("Napkin_1_1-ipad.png").ink(); }};
    const Case tub{"mirror", "tub", [](const Player& p) {
                       Rect photo = p.piece("Photo_Frame_1_1-ipad.png").ink();
                       photo.left = p.piece("Alert_1_1-ipad.png").box.right + 2;
                       return photo;
                   }};
    Player player(sighted({1024, 768}));
    enter(player, bathroomGuide());
    for (const Case& c : {mirror, tub}) {
        SCOPED_TRACE(c.closeUp);
        mend(player, bathroomGuide(), c.before);
        player.wait(2);  // for the sparkles to go
        const engine::Image asItStands = player.look();

        const auto repair =
            std::ranges::find(bathroomGuide().repairs, c.closeUp, &Guide::Repair::name);
        repair->begin(player);
        player.wait(1);  // for the room to dim
        const engine::Image dimmed = player.look();

        const Rect region = c.uncovered(player);
        ASSERT_GT(region.width() * region.height(), 1000);
        const Likeness likeness = compare(asItStands, dimmed, region);
        EXPECT_GT(likeness.correlation, 0.95);
        EXPECT_LT(likeness.brightness, 0.7);
        EXPECT_GT(likeness.brightness, 0.2);
    }
}

TEST(BathroomScratchOff, AToolWipesTheCrackAwayOnlyWhereItHasWorked) {
    struct Case {
        const char* repair;
        const char* tool;
        Vec2 workingEnd;  ///< from the finger
        Vec2 worked;      ///< this and `spared` lie on the crack
        Vec2 spared;
    };
    Player player(sighted({1024, 768}));
    enter(player, bathroomGuide());
    for (const Case& c : {Case{"mirror", "glue_01.png", {-11, 40}, {865, 615}, {824, 519}},
                          Case{"tub", "Hamer_1_1-ipad.png", {-60, 35}, {386, 182}, {615, 211}}}) {
        SCOPED_TRACE(c.repair);
        playUntil(player, bathroomGuide(), c.repair, [&] { return player.sees(c.tool); });
        player.wait(3);
        const engine::Image before = player.look();

        player.down(player.aim(c.tool));
        player.move(c.worked - c.workingEnd);
        player.move({100, 30});
        player.up({100, 30});
        player.wait(4);  // for the chips to fall
        const engine::Image after = player.look();

        EXPECT_LT(brightnessAt(before, c.worked), 80);
        EXPECT_GT(brightnessAt(after, c.worked), 150);
        EXPECT_LT(brightnessAt(after, c.spared), 80);
        // The snapshot is layered as the room is.
        for (const Vec2 elsewhere : {Vec2{825, 690}, {500, 100}, {1010, 500}}) {
            EXPECT_NEAR(brightnessAt(after, elsewhere), brightnessAt(before, elsewhere), 1);
        }
        mend(player, bathroomGuide(), c.repair);
    }
}

}  // namespace
}  // namespace tansyvale::tools
