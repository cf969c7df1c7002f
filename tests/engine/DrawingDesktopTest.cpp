// On the real renderer's pixels.

#include <random>

#include "engine/Canvas.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/WaveGrid.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

// The largest difference in any one channel: {0, 0, 64, 255} and {2, 0, 61, 255} are 3 apart.
int distance(Colour a, Colour b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                     std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

// Leaves 3 steps a channel for the rounding of blended colours. The casts are needed because the
// parameters arrive as int, which braces would refuse to narrow.
MATCHER_P4(Shows, red, green, blue, alpha, "") {
    return distance(arg, {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue),
                          std::uint8_t(alpha)}) <= 3;
}

// Builds small scenes in a window of 200 by 100, so {100, 50} is its centre, and judges them by
// pixels read back or by the area that the draw list fills.
class Drawing : public Stage {
protected:
    Drawing() : Stage(tansyvale::tools::sighted(kWindow)) {
        files.pictures["veil"] = filled(20, 20, {255, 255, 255, 128});
        // One green particle that lives for a second and flies at 100 units a second. A finish
        // size of -1 keeps the size it started with.
        files.lists["dot.plist"] = {
            {"textureFileName", "green"}, {"maxParticles", "1"},    {"duration", "0.01"},
            {"particleLifespan", "1"},    {"speed", "100"},         {"startParticleSize", "10"},
            {"finishParticleSize", "-1"}, {"startColorGreen", "1"}, {"startColorAlpha", "1"},
            {"finishColorGreen", "1"},    {"finishColorAlpha", "1"}};
    }

    // Draws a new frame first, so a change to a node shows up without a step in between.
    Image look() {
        hub.draw();
        return hub.renderer().read(nullptr);
    }
    Colour pixel(int x, int y) { return look().at(x, y); }
    // The scene owns the sheet. Centred and as large as the window, it has its pixels exactly over
    // the window's.
    RenderTexture* addSheet(int z) {
        auto* sheet = scene().addChild(std::make_unique<RenderTexture>(kWindow), z);
        sheet->setPosition(kWindow.centre());
        return sheet;
    }

    /// How many pixels a frame fills, and how many of those it blends.
    std::pair<int, int> cost() {
        Canvas canvas(kWindow, Canvas::Target::window);
        scene().visit(canvas, {});
        const DrawList list = canvas.finish();
        std::pair<int, int> pixels;
        std::size_t next = 0;
        for (const DrawList::Batch& batch : list.batches) {
            // Every four vertices are one rectangle, and `next` runs on from batch to batch.
            // Corners 0 and 2 lie opposite each other, so their difference gives width and height.
            // That is true only of rectangles that are not turned.
            for (const std::size_t end = next + batch.vertexCount; next < end; next += 4) {
                const Vec2 diagonal =
                    list.vertices[next + 2].position - list.vertices[next].position;
                const int area = int(std::abs(diagonal.x * diagonal.y));
                pixels.first += area;
                if (batch.blend != Blend::replace) pixels.second += area;
            }
        }
        return pixels;
    }
};

TEST_F(Drawing, PicturesStandUprightOnOpaqueBlackAndCanBeMirrored) {
    Image corner = filled(40, 20, kRed);
    // The last pixel has the highest x and y, so a picture flipped either way would not show green
    // at {39, 19}.
    corner.pixels.back() = kGreen;
    files.pictures["corner"] = corner;
    Sprite* sprite = add("corner", {20, 10});
    EXPECT_EQ(pixel(39, 19), kGreen);
    EXPECT_EQ(pixel(39, 0), kRed);
    EXPECT_EQ(pixel(40, 20), kOpaqueBlack);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixel(0, 19), kGreen);
}

TEST_F(Drawing, ShowsTheLeftPartOfAPictureInPlaceWithItsTranslucency) {
    add("blue", {100, 50});
    // Red on the left, and a veil on the right.
    Image picture = filled(40, 20, kRed);
    // Columns 20 to 39 of each row become the veil.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        if (i % 40 >= 20) picture.pixels[i] = {255, 255, 255, 128};
    }
    files.pictures["half veiled"] = picture;
    Sprite* sprite = add("half veiled", {100, 50});
    sprite->setScale(2);
    // Scaled by 2 the picture spans x from 60 to 140, and three quarters of that end at 120. The
    // veil begins at 100, so 110 shows it over blue and 121 shows bare blue.
    sprite->showLeftPart(0.75f);
    EXPECT_EQ(pixel(61, 31), kRed);
    EXPECT_THAT(pixel(110, 50), Shows(128, 128, 255, 255));
    EXPECT_EQ(pixel(121, 50), kBlue);
    // The box stays that of the whole picture, whatever part is shown.
    EXPECT_EQ(sprite->box(), Rect::around({100, 50}, {80, 40}));

    sprite->showLeftPart(0);
    EXPECT_EQ(pixel(61, 50), kBlue);
    sprite->setPicture("red");
    EXPECT_EQ(pixel(61, 50), kBlue) << "another picture is shown as far";
    sprite->showLeftPart(0.5f);
    // The share carries over to the new picture's own size: green spans 80 to 120 here, so half of
    // it ends at 100.
    sprite->setPicture("green");
    EXPECT_EQ(pixel(81, 31), kGreen);
    EXPECT_EQ(pixel(99, 68), kGreen);
    EXPECT_EQ(pixel(101, 50), kBlue) << "half of a picture of another size";
    sprite->showLeftPart(1);
    EXPECT_EQ(pixel(119, 69), kGreen);
}

TEST_F(Drawing, AnOpaquePictureFadesWithoutItsChildrenAndTheWindowStaysOpaque) {
    add("blue", {100, 50});
    Sprite* parent = add("red", {100, 50});
    // The child sits on the parent's corner at {80, 40}, clear of the point {110, 55} where the
    // parent's fading is measured.
    add("green", {0, 0}, 0, parent);
    parent->setOpacity(128);
    EXPECT_THAT(pixel(110, 55), Shows(128, 0, 127, 255));
    EXPECT_EQ(pixel(80, 40), kGreen);
    parent->hide();
    EXPECT_EQ(pixel(80, 40), kBlue);
}

TEST_F(Drawing, ASnapshotIsTakenAtTheCallAndErasingShowsExactlyWhatLiesBeneath) {
    Sprite* wall = add("blue", {100, 50});
    Sprite* veil = add("veil", {150, 50});
    RenderTexture* sheet = addSheet(1);
    sheet->clearToBlack();
    sheet->paint({wall, veil});
    // These changes come after the paint, so a sheet that kept the nodes instead of their pixels
    // would show red at once. Scaled by 5, the red wall fills the window beneath the sheet.
    veil->hide();
    wall->setPicture("red");
    wall->setScale(5);

    Sprite* brush = add("green", {}, 2);
    brush->setBlend(Blend::erase);
    // The brush is 20 wide and clears 10 to 30 and 50 to 70, which leaves the snapshot whole at
    // 40.
    for (const float x : {20.0f, 60.0f}) {
        brush->setPosition({x, 50});
        sheet->paint({brush}, ColourMask::alphaOnly);
    }
    // An alpha of 128 erases about half of the sheet, so red comes through at 128 and blue stays
    // at 127.
    brush->setPicture("veil");
    brush->setPosition({100, 50});
    sheet->paint({brush}, ColourMask::alphaOnly);

    EXPECT_EQ(pixel(20, 50), kRed);
    EXPECT_EQ(pixel(40, 50), kBlue);
    EXPECT_EQ(pixel(60, 50), kRed);
    EXPECT_THAT(pixel(100, 50), Shows(128, 0, 127, 255)) << "half erased, and no glow";
    EXPECT_THAT(pixel(150, 50), Shows(128, 128, 255, 255)) << "no red through the veil";
}

TEST_F(Drawing, ASavedPictureIsUprightWithStraightAlpha) {
    RenderTexture sheet(kWindow);
    sheet.paint({add("red", {20, 90}), add("veil", {100, 10})});
    ASSERT_TRUE(sheet.save("saved.png"));
    const Image saved = machine.files->readPicture(data.path() / "saved.png").value_or(Image{});
    ASSERT_EQ(saved.width, 200);
    EXPECT_EQ(saved.at(20, 90), kRed);
    // Straight alpha keeps white at 255 beside an alpha of 128; premultiplied colours would read
    // 128.
    EXPECT_THAT(saved.at(100, 10), Shows(255, 255, 255, 128));
    EXPECT_EQ(saved.at(20, 10).alpha, 0);

    // The path leads through a file as if it were a folder, so the save has to fail, with a
    // warning that names the path.
    EXPECT_FALSE(sheet.save("saved.png/inside a file.png"));
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr("inside a file.png")));
}

TEST_F(Drawing, ParticlesLiveInTheirSystemsSpaceAndCostNothingAfterwards) {
    scene().addChild(std::make_unique<ParticleSystem>("dot.plist"))->hide();
    Node* system = scene().addChild(std::make_unique<ParticleSystem>("dot.plist"));
    system->setPosition({20, 20});
    // 30 steps are half a second, in which the particle covers 50 units, from 20 to 70.
    step(30);
    EXPECT_EQ(pixel(70, 20), kGreen);
    // Turning the system swings a particle that is already flying, so it is not fixed in the
    // window's space.
    system->setRotation(-90);
    EXPECT_EQ(pixel(20, 70), kGreen);
    EXPECT_EQ(pixel(70, 20), kOpaqueBlack);
    // 61 steps in all, just past the particle's one second. The system itself goes on running and
    // fills nothing.
    step(31);
    EXPECT_EQ(cost().first, 0);
    EXPECT_TRUE(system->isRunning());
    // Two systems were made from the list, yet it is read once.
    EXPECT_EQ(files.reads["dot.plist"], 1);
}

TEST_F(Drawing, AWaveGridBendsItsChildrenAndNothingElse) {
    auto* grid = scene().addChild(std::make_unique<WaveGrid>(15, 10));
    add("red", {160, 80}, 0, grid);
    add("green", {20, 20});
    const Image still = look();
    grid->run(grid->waves(1, 1, 15));
    step(10);
    const Image early = look();
    step(20);
    EXPECT_NE(early.pixels, still.pixels);
    EXPECT_NE(early.pixels, look().pixels);
    // Green covers 10 to 29 both ways, so these pixels on either side of its border would betray a
    // shift of even one.
    for (const int edge : {10, 29}) EXPECT_EQ(early.at(edge, edge), kGreen);
    for (const int outside : {9, 30}) EXPECT_EQ(early.at(outside, outside), kOpaqueBlack);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotFilledAndWhatIsOpaqueIsNotBlended) {
    add("red", {100, 50});
    add("veil", {100, 50});
    add("blue", {100, 50});
    add("red", {100, 50})->setOpacity(0);
    addSheet(0);
    // The last blue covers the window, so the red and the veil beneath it are left out, and
    // neither the red with no opacity nor the empty sheet on top costs anything. What remains is
    // one unblended fill.
    EXPECT_EQ(cost(), std::pair(200 * 100, 0));

    files.pictures["speck"] = filled(200, 100, {});
    // The picture's one visible pixel, at {10, 10}. Blending may take in at most a block of 32 by
    // 32 around it, not all 20,000 pixels.
    files.pictures["speck"].pixels[10 * 200 + 10] = kRed;
    add("speck", {100, 50});
    EXPECT_THAT(cost().second, testing::AllOf(testing::Gt(0), testing::Le(32 * 32)));
}

TEST_F(Drawing, ADimmerOverTheWholeWindowDarkensOnlyWhatLiesBeneathAndFillsNothing) {
    files.pictures["black"] = filled(200, 100, kOpaqueBlack);
    add("blue", {100, 50});
    add("veil", {20, 50});
    const int undimmed = cost().first;
    Sprite* dimmer = add("black", {100, 50});
    // Black at 191 leaves 64 parts of 255: blue drops to 64, and the veiled {128, 128, 255} drops
    // to {32, 32, 64}.
    dimmer->setOpacity(191);
    // The dimmer must add no fill of its own, though it spans the window.
    EXPECT_EQ(cost().first, undimmed);

    add("green", {150, 50});
    EXPECT_THAT(pixel(100, 50), Shows(0, 0, 64, 255));
    EXPECT_THAT(pixel(20, 50), Shows(32, 32, 64, 255));
    EXPECT_EQ(pixel(150, 50), kGreen);
    // Moved by one unit, the dimmer no longer covers column 0, which must stay at full blue.
    dimmer->setPosition({101, 50});
    EXPECT_THAT(pixel(1, 50), Shows(0, 0, 64, 255));
    EXPECT_EQ(pixel(0, 50), kBlue);
}

TEST_F(Drawing, ABlackPictureShownInPartDarkensOnlyThatPart) {
    files.pictures["black"] = filled(200, 100, kOpaqueBlack);
    add("blue", {100, 50});
    Sprite* black = add("black", {100, 50});
    black->setOpacity(128);
    // Half of the width ends at x = 100, so 99 is the last dark column, with 255 - 128 = 127 of
    // the blue left.
    black->showLeftPart(0.5f);
    EXPECT_THAT(pixel(99, 50), Shows(0, 0, 127, 255));
    EXPECT_EQ(pixel(100, 50), kBlue);
}

TEST_F(Drawing, LeavingOutTheUnseenChangesNoPixel) {
    // A ring: transparent corners and middle, opaque between, and a soft rim.
    Image ring = filled(256, 256, {});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The ring spans radii of 22 to 126, and the alpha climbs by 64 a pixel from either
            // edge: 128 at radius 24, and fully opaque from 26 on.
            const double depth = 52 - std::abs(std::hypot(x - 128, y - 128) - 74);
            ring.pixels[y * 256 + x] = {std::uint8_t(x), std::uint8_t(y), 99,
                                        std::uint8_t(std::clamp(depth * 64, 0.0, 255.0))};
        }
    }
    files.pictures["ring"] = ring;
    // The generator keeps its default seed, so every run tries the same twenty layouts.
    std::minstd_rand random;
    const auto upTo = [&](float most) { return float(random() % 1000) * most / 1000; };
    add("blue", {100, 50});
    const std::array rings{add("ring", {}), add("ring", {}), add("ring", {}), add("ring", {})};

    for (int round = 0; round < 20; ++round) {
        for (Sprite* sprite : rings) {
            // x runs from -50 to just under 250, so rings also hang over the window's edges.
            sprite->setPosition({upTo(300) - 50, upTo(200) - 50});
            sprite->setScale({0.3f + upTo(2), 0.3f + upTo(2)});
            // The round before left a slight turn, which would keep these rings from being cut at
            // all.
            sprite->setRotation(0);
        }
        const Image cut = look();
        // A picture that is turned, however little, is drawn whole.
        for (Sprite* sprite : rings) sprite->setRotation(1e-4f);
        const Image whole = look();
        int worst = 0;
        for (std::size_t i = 0; i < cut.pixels.size(); ++i) {
            worst = std::max(worst, distance(cut.pixels[i], whole.pixels[i]));
        }
        // The tiny turn and up to four blended layers may round differently, hence the allowance;
        // a part wrongly left out of an opaque ring would differ by far more.
        EXPECT_LE(worst, 6) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
