// The whole game on the real decoders and the real renderer.

#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include <SDL_image.h>

#include "app/SceneManager.h"
#include "tests/Playing.h"

namespace tansyvale::tools {
namespace {

namespace fs = std::filesystem;

/// Small, since what is drawn does not matter here, only that it is.
constexpr Size kWindow{512, 384};

// Installs a hook that draws the scene on every 30th frame, so long playthroughs still exercise
// the renderer without paying for each frame. The hook holds a reference to the player, which
// therefore has to stay at the same address for as long as the hook can run.
void drawNowAndThen(Player& player) {
    player.afterFrame = [&player] {
        if (player.frame() % 30 == 0) player.look();
    };
}

// Plays through each room in turn, and passes only if the recorder has gathered no warning by the
// end. The check comes last so that one list covers the loading done by all the rooms.
TEST(Assets, EveryFileThatTheWholeGameAsksForCanBeRead) {
    Player player(sighted(kWindow));
    drawNowAndThen(player);
    for (const Guide* room : allGuides()) {
        enter(player, *room);
        finishRoom(player, *room);
        player.tapOn(kCameraButton);
    }
    walkTo(player, kitchenGuide());
    EXPECT_THAT(player.recorder().warnings, IsEmpty());
}

TEST(Assets, APictureCutShortOrGarbledIsNoPictureAndTheDecodersKeepQuiet) {
    const std::unique_ptr<engine::Files> files = sighted().files;
    const TemporaryDirectory folder;
    for (const char* name : {"BG_Splash_1_1-ipad.jpg", "House_1_1-ipad.png"}) {
        std::ifstream in(fs::path(TANSYVALE_ASSETS) / name, std::ios::binary);
        const std::string whole(std::istreambuf_iterator<char>(in), {});
        // A marker in the middle of the compressed data, which a JPEG has no checksum to catch.
        std::string garbled = whole;
        // FF D9 is the JPEG end-of-image marker. Two bytes replace two, so the length stays as it
        // was and cannot give the damage away.
        garbled.replace(whole.size() / 2, 2, "\xFF\xD9");
        const fs::path file = folder.path() / name;
        // The whole file goes first as the control that must be readable; the other three must be
        // refused.
        for (const std::string& damaged :
             {whole, whole.substr(0, 2000), whole.substr(0, whole.size() / 2), garbled}) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is read back. Opening it also truncates what the previous round
            // wrote.
            std::ofstream(file, std::ios::binary) << damaged;
            // Decoding libraries may print their complaints to stderr by themselves, so only the
            // read sits between starting and ending the capture.
            testing::internal::CaptureStderr();
            const bool read = files->readPicture(file).has_value();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
            EXPECT_EQ(read, damaged == whole) << name << ", " << damaged.size() << " bytes";
        }
    }
}

/// The checksum of a PNG chunk.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte of 0xFF would otherwise widen to
        // 0xFFFFFFFF and flip the upper 24 bits too.
        crc ^= std::uint8_t(byte);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Overwrites bytes in place, highest first, so the string must already reach at + length. With
// length 4, 100000 (0x000186A0) is stored as 00 01 86 A0.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i)
        bytes[at + std::size_t(i)] = char(value >> (8 * (length - 1 - i)));
}

TEST(Assets, APictureWhoseHeaderAsksForGigabytesIsNone) {
    const std::unique_ptr<engine::Files> files = sighted().files;
    const TemporaryDirectory folder;
    const auto read = [](const char* name) {
        std::ifstream in(fs::path(TANSYVALE_ASSETS) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // A JPEG has no checksum: its frame header just says 65535 x 65535.
    std::string jpeg = read("BG_Splash_1_1-ipad.jpg");
    const std::size_t frame = jpeg.find("\xFF\xC0");
    // Without this stop, a missing marker would make the next line write far outside the string.
    ASSERT_NE(frame, std::string::npos);
    // After the marker come two bytes of segment length and one of sample precision, so height and
    // width start at offset 5. Four FF bytes fill both 16-bit fields.
    putBigEndian(jpeg, frame + 5, 0xFFFFFFFF, 4);
    // A PNG's header is 100000 x 100000, with its checksum to match.
    std::string png = read("Crash-iPad.png");
    // The 8-byte signature, the chunk length and the chunk type take 16 bytes, so the width is at
    // 16 and the height at 20.
    putBigEndian(png, 16, 100000, 4);
    putBigEndian(png, 20, 100000, 4);
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, and is stored right
    // after them at 29. It must be computed after both sizes are written, or the file could be
    // refused for a bad checksum instead of its size.
    putBigEndian(png, 29, crc32(std::string_view(png).substr(12, 17)), 4);

    for (const auto& [name, bytes] : {std::pair("huge.jpg", jpeg), {"huge.png", png}}) {
        const fs::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_FALSE(files->readPicture(file)) << name;
        // Opening alone must refuse too, before any pixels are asked for.
        EXPECT_FALSE(files->openPicture(file)) << name;
    }
}

TEST(Assets, PicturesReadUprightInTheirOwnColours) {
    // An opaque photograph, and a drawing with a soft transparent rim.
    for (const char* name : {"BG_Splash_1_1-ipad.jpg", "Crash-iPad.png"}) {
        SCOPED_TRACE(name);
        const auto file = fs::path(TANSYVALE_ASSETS) / name;
        const engine::Image read = sighted().files->readPicture(file).value_or(engine::Image{});
        // SDL_image, with its rows from the top, as the reference.
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(loaded);
        // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, which
        // the 4 * x indexing below relies on.
        const Surface reference(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                SDL_FreeSurface);
        ASSERT_TRUE(reference);
        ASSERT_EQ(std::pair(read.width, read.height), std::pair(reference->w, reference->h));
        int worst = 0;
        for (int y = 0; y < read.height; ++y) {
            // The picture read by the game has its bottom row first, so y = 0 is compared with the
            // reference's last row. Stepping by pitch allows for padding at the end of rows.
            const auto* row = static_cast<const std::uint8_t*>(reference->pixels) +
                              std::ptrdiff_t(read.height - 1 - y) * reference->pitch;
            for (int x = 0; x < read.width; ++x) {
                const engine::Colour c = read.at(x, y);
                for (const auto& [mine, theirs] : {std::pair(c.red, row[4 * x]),
                                                   {c.green, row[4 * x + 1]},
                                                   {c.blue, row[4 * x + 2]},
                                                   {c.alpha, row[4 * x + 3]}}) {
                    worst = std::max(worst, std::abs(mine - theirs));
                }
            }
        }
        // Decoders may round differently, so each channel may be off by up to 4 of 255. Keeping
        // only the worst difference gives one report instead of one for each pixel.
        EXPECT_LE(worst, 4);
    }
}

TEST(Assets, APictureIsReadByWhatItHoldsWhateverItsName) {
    const std::unique_ptr<engine::Files> files = sighted().files;
    const TemporaryDirectory folder;
    for (const auto& [name, otherName] : {std::pair("Crash-iPad.png", "Crash-iPad.jpg"),
                                          {"BG_Splash_1_1-ipad.jpg", "BG_Splash_1_1-ipad.png"}}) {
        const fs::path renamed = folder.path() / otherName;
        fs::copy_file(fs::path(TANSYVALE_ASSETS) / name, renamed);
        const auto read = files->readPicture(fs::path(TANSYVALE_ASSETS) / name);
        const auto readRenamed = files->readPicture(renamed);
        ASSERT_TRUE(read && readRenamed) << otherName;
        // Comparing inside EXPECT_TRUE keeps a failure from printing the pixel data.
        EXPECT_TRUE(readRenamed->pixels == read->pixels) << otherName;
    }
    // Neither PNG nor JPEG.
    const fs::path text = folder.path() / "notes.png";
    std::ofstream(text) << "A picture of a duck.";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files->readPicture(text));
    EXPECT_FALSE(files->openPicture(text));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Assets, APictureOpenedForLaterTellsItsSizeAtOnceAndItsPixelsWhenAsked) {
    const std::unique_ptr<engine::Files> files = sighted().files;
    const TemporaryDirectory folder;
    for (const char* name : {"BG_Splash_1_1-ipad.jpg", "Crash-iPad.png"}) {
        SCOPED_TRACE(name);
        const fs::path whole = fs::path(TANSYVALE_ASSETS) / name;
        const engine::Image expected = files->readPicture(whole).value_or(engine::Image{});
        const Size size{float(expected.width), float(expected.height)};
        std::optional<engine::PendingPicture> picture = files->openPicture(whole);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size, size);
        const std::optional<engine::Image> pixels = picture->image.get();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(pixels->pixels == expected.pixels);

        // Cut short after its header: the size is still told, and the pixels are not there.
        std::ifstream in(whole, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        const fs::path damaged = folder.path() / name;
        // Half the file still holds the header, which lies near the start.
        std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        picture = files->openPicture(damaged);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size, size);
        // A successful open is no promise of pixels: the damage shows only when they are asked
        // for.
        EXPECT_FALSE(picture->image.get());

        EXPECT_FALSE(files->openPicture(folder.path() / "missing.png"));
    }
}

/// Copies the assets, and does something to the bytes of those that have the extension.
void copyAssets(const fs::path& to, const std::set<fs::path>& extensions,
                const std::function<void(std::string&)>& damage) {
    for (const auto& entry : fs::directory_iterator(TANSYVALE_ASSETS)) {
        std::ifstream in(entry.path());
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        // The extension includes its dot and must match exactly, as in ".png". Files of other
        // kinds are copied unchanged, so the folder still holds a full set.
        if (extensions.contains(entry.path().extension())) damage(bytes);
        std::ofstream(to / entry.path().filename()) << bytes;
    }
}

// Owns the folder of damaged copies that the machine points to. Players are locals of the test
// body, so they are gone before the fixture removes its members.
class DamagedAssets : public testing::Test {
protected:
    Machine machineWith(const std::set<fs::path>& extensions) {
        // Each file is cut short, or has a few bytes garbled, or has its digits scrambled.
        copyAssets(assets_.path(), extensions, [this](std::string& bytes) {
            // Gives an index from 0 to size - 1, so the file must not be empty.
            const auto anywhere = [&] { return random_() % bytes.size(); };
            switch (random_() % 3) {
                case 0:
                    return bytes.resize(anywhere());
                case 1:
                    for (int i = 0; i < 4; ++i) bytes[anywhere()] = char(random_());
                    return;
                default:
                    for (char& c : bytes) {
                        // About one digit in eight is replaced, so the layout survives while
                        // numbers go wrong: 12.5 may become -2.5 or 1e.5.
                        if (c >= '0' && c <= '9' && random_() % 8 == 0) c = "-09e."[random_() % 5];
                    }
            }
        });
        Machine machine = sighted(kWindow);
        machine.assetDirectory = assets_.path();
        return machine;
    }

    // There must be at least one warning, or the damage went unnoticed, and each must mention the
    // damaged folder. Duplicates shrink the set: warnings a, b, a give 2 against 3 and fail.
    void expectOneWarningForEachFile(const Player& player) const {
        const Names& warnings = player.recorder().warnings;
        EXPECT_THAT(warnings, Not(IsEmpty()));
        EXPECT_THAT(warnings, testing::Each(testing::HasSubstr(assets_.path())));
        EXPECT_EQ(std::set(warnings.begin(), warnings.end()).size(), warnings.size());
    }

private:
    TemporaryDirectory assets_;
    // Default-seeded, so each test draws the same sequence on every run.
    std::minstd_rand random_;
};

TEST_F(DamagedAssets, ParticleFilesDoNotKeepAChildFromFinishing) {
    Player player(machineWith({".plist"}));
    drawNowAndThen(player);
    for (const Guide* room : allGuides()) {
        enter(player, *room);
        finishRoom(player, *room);
        player.tapOn(kCameraButton);
    }
    expectOneWarningForEachFile(player);
}

TEST_F(DamagedAssets, PicturesCrashNoScreen) {
    Player player(machineWith({".png", ".jpg"}));
    drawNowAndThen(player);
    // Buttons without pictures cannot be pressed, so the screens are opened directly.
    for (const auto open :
         {SceneManager::OnChooseBunch, SceneManager::OnKitchen, SceneManager::OnBathRoom,
          SceneManager::OnBadRoom, SceneManager::OnStudyRoom, SceneManager::OnDrawingRoom,
          SceneManager::OnCertificate}) {
        open();
        player.wait(2.5);
        for (const Piece& piece : player.pieces()) {
            // Dragging whatever pieces there are to the middle of the window runs the touch
            // handling as well as the drawing.
            player.drag({piece.box.centre(), kWindow.centre()}, 200);
        }
    }
    // Checked after the last screen, so a warning repeated by a later screen counts as a
    // duplicate.
    expectOneWarningForEachFile(player);
}

}  // namespace
}  // namespace tansyvale::tools
