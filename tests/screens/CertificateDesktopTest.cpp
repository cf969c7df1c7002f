/*
 * Saves the certificate to a real file and reads it back, once comparing pixels and once comparing
 * bytes. Each test opens the certificate, waits 1.1 seconds for the card to come to rest and then
 * taps the save button, which hides the buttons while the picture is taken.
 */
#include <fstream>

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
    // Looked at straight after the tap, while the buttons are hidden. The saved picture must match
    // this view and differ from the earlier one where a button stood.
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

TEST(Certificate, AFailedSaveLeavesThePreviousPictureWholeAndSaysSo) {
    Player player(sighted());
    // Room 1 comes first and room 2 later, so that a new picture written over the old one would
    // change the bytes.
    openCertificate(player, 1);
    player.wait(1.1);
    player.tapOn(kSaveButton);
    player.wait(0.2);
    const auto file = player.dataDirectory() / "screenshot.png";
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = bytesOf(file);
    ASSERT_FALSE(first.empty());

    // Whatever stands where the new picture is drafted makes the save fail half-way.
    openCertificate(player, 2);
    player.wait(1.1);
    // A folder with something in it can neither be opened for writing as a file nor removed as an
    // empty folder.
    std::filesystem::create_directories(file.string() + ".new/in the way");
    player.forget();
    player.tapOn(kSaveButton);
    EXPECT_THAT(player.waitFor(kSaveButton), IsAbout(0.1));
    EXPECT_THAT(player.noticed("message"), ElementsAre("Photo could not be saved"));
    EXPECT_THAT(player.noticed("host"), IsEmpty());
    EXPECT_EQ(bytesOf(file), first);
}

}  // namespace
}  // namespace tansyvale::tools
