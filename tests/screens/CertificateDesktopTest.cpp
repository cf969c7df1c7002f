#include "tests/screens/Screens.h"

namespace tansyvale::tools {
namespace {

engine::Colour pixelAt(const engine::Image& image, Vec2 point) {
    return image.at(int(point.x), int(point.y));
}

TEST(Certificate, SavedPictureIsTheUprightCardWithAlphaAndWithoutButtons) {
    Player player(sighted({1136, 640}));
    openCertificate(player);
    player.wait(1.1);
    const Vec2 button = player.aim("BT_Icon_1_3-ipad.png");
    const engine::Image shown = player.look();
    player.tapOn(kSaveButton);
    const engine::Image bare = player.look();

    auto& files = engine::director().platform().files;
    const auto saved = files.readPicture(player.dataDirectory() / "screenshot.png").value();
    ASSERT_EQ(saved.width, 1136);
    ASSERT_EQ(saved.height, 640);
    EXPECT_EQ(pixelAt(saved, {1, 1}).alpha, 180);
    EXPECT_NE(pixelAt(saved, button), pixelAt(shown, button));
    for (const Vec2 point : {button, player.at({330, 660}), player.at({300, 200})}) {
        EXPECT_EQ(pixelAt(saved, point), pixelAt(bare, point));
    }
}

}  // namespace
}  // namespace tansyvale::tools
