/*
 * Supplies the fixture that the engine's tests share: a Director with an empty scene running, and
 * made-up pictures and property lists in place of asset files. Tests add sprites, step the
 * Director frame by frame, and read what happened from the diary, the recorder and the count of
 * reads. Writes pass through to the machine's own files, and the Director is given a temporary
 * directory for its data.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "tests/Playing.h"

namespace engine {

using tansyvale::tools::IsAt;
using tansyvale::tools::Machine;
using tansyvale::tools::Names;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr Size kWindow{200, 100};
inline constexpr Seconds kFrame = 1.0 / 60;
inline constexpr Colour kRed{255, 0, 0, 255};
inline constexpr Colour kGreen{0, 255, 0, 255};
inline constexpr Colour kBlue{0, 0, 255, 255};

inline Image filled(int width, int height, Colour colour) {
    // The sides are widened before they are multiplied, so the product is not computed in int.
    return {width, height, std::vector<Colour>(std::size_t(width) * std::size_t(height), colour)};
}

/// Assets that a test makes up, with a count of how often each is read. Writing is the machine's.
struct MadeUpFiles final : Files {
    explicit MadeUpFiles(Files& machine) : machine(machine) {}

    Files& machine;
    std::map<std::string, Image> pictures{{"red", filled(40, 20, kRed)},
                                          {"green", filled(20, 20, kGreen)},
                                          {"blue", filled(200, 100, kBlue)}};
    std::map<std::string, PropertyList> lists;
    std::map<std::string, int> reads;

    std::optional<Image> readPicture(const std::filesystem::path& file) override {
        // The directory is ignored: "assets/red" finds "red".
        return read(pictures, file.filename());
    }
    std::optional<PropertyList> readPropertyList(const std::filesystem::path& file) override {
        return read(lists, file.filename());
    }
    bool replace(const std::filesystem::path& file, std::string_view contents) override {
        return machine.replace(file, contents);
    }
    bool replaceWithPng(const std::filesystem::path& file, const Image& image) override {
        return machine.replaceWithPng(file, image);
    }

private:
    template <typename Asset>
    std::optional<Asset> read(const std::map<std::string, Asset>& assets, const std::string& name) {
        // A miss is counted as well, so a repeated search for an absent asset shows up in reads.
        ++reads[name];
        return assets.contains(name) ? std::optional(assets.at(name)) : std::nullopt;
    }
};

/// The engine with an empty scene running, and no game.
class Stage : public testing::Test {
protected:
    explicit Stage(Machine on = tansyvale::tools::blind(kWindow)) : machine(std::move(on)) {
        hub.createView("");
        hub.runScene(std::make_unique<Scene>());
    }

    Scene& scene() { return *hub.runningScene(); }
    // With 0 frames it does nothing, which lets a test look at the state before the next frame.
    void step(int frames = 1, Seconds each = kFrame) {
        for (; frames > 0; --frames) hub.advance(each);
    }
    Sprite* add(const std::string& picture, Vec2 position, int z = 0, Node* parent = nullptr) {
        Sprite* sprite =
            (parent ? *parent : scene()).addChild(std::make_unique<Sprite>(picture), z);
        sprite->setPosition(position);
        return sprite;
    }
    /// A call-back that writes a word into the diary.
    std::function<void()> note(const std::string& word) {
        return [this, word] { diary.push_back(word); };
    }

    // The order of the members matters. The Director is built last, from the display, recorder,
    // files and directory above it, and destroyed first, so nodes that die with it can still write
    // to the diary.
    Names diary;
    Machine machine;
    MadeUpFiles files{*machine.files};
    tansyvale::tools::TemporaryDirectory data;
    tansyvale::tools::Recorder recorder{"assets"};
    Director hub{{*machine.display, recorder, files, recorder, "assets", data.path()}};
};

}  // namespace engine
