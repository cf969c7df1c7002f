/*
 * Runs the game inside the calling process, one frame at a time and only when asked. A launch sets
 * up a recorder and a director over the machine and then starts the application. Touches and steps
 * are first noted in the input list and then go through one common path that advances the director
 * by a single frame. Questions about the screen walk the director's running scene afresh each
 * time, so the answers hold for the current frame only.
 */
#include "tools/headless/HeadlessGame.h"

#include <cxxabi.h>

#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "engine/Sprite.h"

namespace tansyvale::tools {
namespace {

using engine::Application;
using engine::Node;

// A string_view, so that comparing it with a verb compares the letters and not the pointers.
constexpr std::string_view kStep = "step";

/// Gives the shared globals the values that a new process starts with.
void resetGlobals() {
    // A relaunch stays in the same process, so without this the new game would start with what the
    // last one left here.
    deviceCheck = bg = AlertIndex = RingIndex = 0;
    IS_ALERTOPEN = TaskRunning = Refrig_Main = Wash_Basing_Main = false;
    Ind_WashBase = {};
    CheckInd = {};
}

std::string classNameOf(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view qualified = name.get();
    // Keeps what follows the last colon: "a::b::Room" gives "Room". Without a colon rfind gives
    // npos, which plus 1 is 0, and the whole name stays.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

Piece pieceOf(const engine::Sprite& sprite) {
    const engine::Transform toWindow = sprite.toWindow();
    return {.picture = sprite.picture(),
            .box = toWindow(Rect::from({}, sprite.size())),
            .visible = sprite.isShown(),
            .opacity = sprite.opacity(),
            .z = sprite.z(),
            .rotation = sprite.rotation(),
            .placement = toWindow * sprite.pictureToNode()};
}

}  // namespace

// The initialisers run in the order of the members' declaration. temporary_ must stay declared
// before data_, because the initialiser of data_ may create the temporary directory.
HeadlessGame::HeadlessGame(Machine machine, const std::filesystem::path& data,
                           engine::Audio* speakers)
    : machine_(std::move(machine)),
      speakers_(speakers),
      data_(data.empty() ? temporary_.emplace().path() : data) {
    relaunch();
}

void HeadlessGame::relaunch() {
    // The director goes first, while the recorder that it was given still exists. The data
    // directory is left alone, so what the game has saved there is found by the next launch.
    director_.reset();
    input_.clear();
    resetGlobals();
    // emplace destroys the old recorder before it builds the new one. The other way round, the old
    // destructor would clear the global pointers that the new one had just set.
    Recorder& recorder = recorder_.emplace(machine_.assetDirectory);
    recorder.speakers = speakers_;
    director_.emplace(engine::Platform{*machine_.display, recorder, *machine_.files, recorder,
                                       machine_.assetDirectory, data_});
    startApplication(nullptr, nullptr);
    Application::current().chooseContextAttributes();
    Application::current().launch();
}

void HeadlessGame::advance(const std::function<void()>& touch) {
    if (beforeFrame) beforeFrame();
    // The touch comes before the director advances, so this same frame already responds to it.
    if (touch) touch();
    director_->advance(kFrame);
    if (afterFrame) afterFrame();
}

void HeadlessGame::step(long frames) {
    for (; frames > 0; --frames) {
        // Frames are counted before they run, so a script taken from within a frame includes it.
        // step(2) and then step(3) leave one entry of 5; a touch between them would keep them
        // apart. Zero or fewer frames add nothing.
        if (input_.empty() || input_.back().verb != kStep) input_.push_back({"step"});
        ++input_.back().number;
        advance(nullptr);
    }
}

void HeadlessGame::down(Vec2 point, int finger) {
    input_.push_back({"down", finger, point});
    advance([&] { director_->touches().began(finger, point); });
}

void HeadlessGame::move(Vec2 point, int finger) {
    input_.push_back({"move", finger, point});
    advance([&] { director_->touches().moved(finger, point); });
}

void HeadlessGame::up(Vec2 point, int finger) {
    input_.push_back({"up", finger, point});
    advance([&] { director_->touches().ended(finger, point); });
}

void HeadlessGame::background() {
    input_.push_back({"background"});
    // No frame runs here, unlike with a touch; the same holds for foreground().
    Application::current().enterBackground();
}

void HeadlessGame::foreground() {
    input_.push_back({"foreground"});
    Application::current().enterForeground();
}

std::string HeadlessGame::script() const {
    std::ostringstream text;
    // Enough digits, nine for the usual float, for a coordinate to read back as exactly the same
    // value.
    text.precision(std::numeric_limits<float>::max_digits10);
    for (const auto& [verb, number, point] : input_) {
        text << verb;
        if (point) text << ' ' << point->x << ' ' << point->y;
        // A finger of 0 is left out, which `drive` reads as 0 again. A step entry is at least 1 by
        // now, so its count is always written.
        if (number != 0) text << ' ' << number;
        text << '\n';
    }
    return text.str();
}

std::vector<std::string> HeadlessGame::layers() const {
    std::vector<std::string> names;
    director_->runningScene()->forEach([&](Node& node) {
        // The order of the walk is kept, and screen() takes the first name, so it needs at least
        // one layer in the scene.
        if (dynamic_cast<engine::Layer*>(&node)) names.push_back(classNameOf(node));
    });
    return names;
}

std::vector<Piece> HeadlessGame::pieces() const {
    return piecesWhere([](const engine::Sprite&) { return true; });
}

std::vector<Piece> HeadlessGame::pieces(const std::string& picture) const {
    return piecesWhere([&](const engine::Sprite& sprite) { return sprite.picture() == picture; });
}

std::vector<Piece> HeadlessGame::piecesWhere(
    const std::function<bool(const engine::Sprite&)>& chosen) const {
    std::vector<Piece> pieces;
    director_->runningScene()->forEach([&](Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        if (sprite && chosen(*sprite)) pieces.push_back(pieceOf(*sprite));
    });
    return pieces;
}

std::size_t HeadlessGame::nodeCount() const {
    std::size_t count = 0;
    director_->runningScene()->forEach([&](Node&) { ++count; });
    return count;
}

engine::Image HeadlessGame::look() {
    // Drawn anew, so that the picture shows the scene as it is now. A blind machine gives back an
    // empty image.
    director_->draw();
    return director_->renderer().read(nullptr);
}

bool HeadlessGame::shot(const std::filesystem::path& file) {
    return machine_.files->replaceWithPng(file, look());
}

}  // namespace tansyvale::tools
