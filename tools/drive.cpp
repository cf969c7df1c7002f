// The game without a window: one command a line in, one line of JSON out. docs/drive.md has the
// protocol, which outside scripts rely on.

#include <charconv>
#include <cmath>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/headless/HeadlessGame.h"

namespace {

using namespace tansyvale::tools;
using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr const char* kUsage = "usage: drive [--size WxH] [--data DIR]";
// Both ends are allowed: a side of 1 or of 8192 passes, 0 and 8193 are refused.
constexpr int kLongestSide = 8192;

template <typename Number>
Number numberOf(std::string_view word) {
    // The whole word must be the number. "12px" stops from_chars early and fails the check on end,
    // "-1" fails for an unsigned type, and "inf" and "nan", which from_chars accepts for floats,
    // fail the check for finiteness.
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(double(number))) {
        throw std::invalid_argument("not a number of the right kind: " + std::string(word));
    }
    return number;
}

Size sizeOf(std::string_view word) {
    // Splits at the first x, so "1024x768" gives "1024" and "768". In "1024x768x2" the second part
    // is "768x2", which numberOf refuses, as it does an empty side.
    const auto cross = word.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument(kUsage);
    const auto side = [](std::string_view digits) {
        const int pixels = numberOf<int>(digits);
        if (pixels < 1 || pixels > kLongestSide) throw std::invalid_argument("no such window size");
        return float(pixels);
    };
    return {side(word.substr(0, cross)), side(word.substr(cross + 1))};
}

Json toJson(const Event& event) {
    Json json{{"frame", event.frame}, {"kind", event.kind}, {"name", event.name}};
    if (event.kind == "effect") json["loop"] = event.loop;
    // A value is itself JSON text and is parsed, so that "0.5" goes out as a number and not as a
    // string.
    if (!event.value.empty()) json["value"] = Json::parse(event.value);
    return json;
}

Json toJson(const Piece& piece) {
    // Rounds to thousandths in double. A float 0.1 widened to double would print as
    // 0.10000000149011612; times 1000, rounded and divided again, it prints as 0.1.
    const auto tidy = [](float pixels) { return std::round(double(pixels) * 1000) / 1000; };
    const Rect& box = piece.box;
    return {{"picture", piece.picture},
            {"box", {tidy(box.left), tidy(box.bottom), tidy(box.width()), tidy(box.height())}},
            {"visible", piece.visible},
            {"opacity", piece.opacity},
            {"z", piece.z}};
}

template <typename Item>
Json toJson(const std::vector<Item>& items) {
    // Made an array at once, so that an empty list prints as [] and not as null.
    Json list = Json::array();
    for (const Item& item : items) list.push_back(toJson(item));
    return list;
}

/// What follows the first word, so that a path may hold spaces.
std::string restOf(const std::string& line) {
    std::istringstream in(line);
    std::string rest;
    // Reads the verb into rest, skips the gap and then overwrites rest with the remainder. It
    // counts on a second word being there, which the "shot" branch has checked.
    std::getline(in >> rest >> std::ws, rest);
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

/// Throws std::invalid_argument, before anything has changed, when the command is bad.
Json obey(HeadlessGame& game, const std::string& line) {
    std::istringstream in(line);
    const Words words(std::istream_iterator<std::string>{in}, {});
    // The limits count arguments without the verb: 2 and 3 for "down" admit lines of three or four
    // words. An empty line fails the first test, so words[0] is never read from an empty list.
    const auto is = [&](const char* verb, std::size_t fewest = 0, std::size_t most = 0) {
        return words.size() > fewest && words.size() <= most + 1 && words[0] == verb;
    };
    // All the numbers are parsed before the game is called, so a bad one throws with no touch
    // delivered. Without a third argument the finger is 0.
    const auto touch = [&](auto deliver) {
        (game.*deliver)({numberOf<float>(words[1]), numberOf<float>(words[2])},
                        words.size() > 3 ? numberOf<int>(words[3]) : 0);
    };

    if (is("step", 1, 1)) {
        game.step(numberOf<unsigned>(words[1]));
    } else if (is("down", 2, 3)) {
        touch(&HeadlessGame::down);
    } else if (is("move", 2, 3)) {
        touch(&HeadlessGame::move);
    } else if (is("up", 2, 3)) {
        touch(&HeadlessGame::up);
    } else if (is("background")) {
        game.background();
    } else if (is("foreground")) {
        game.foreground();
    } else if (is("shot", 1, words.size())) {
        if (!game.shot(restOf(line))) throw std::invalid_argument("cannot write " + restOf(line));
    } else if (!is("nodes")) {
        // "nodes" changes nothing, so it only has to get past this check; its list is added to the
        // reply below.
        throw std::invalid_argument("no such command: " + line);
    }

    // Built after the command has run, so it shows the state that the command led to. Taking the
    // events empties the recorder, and each event is reported once. A refused command doesn't get
    // here, and events still waiting go out with the next good reply.
    Json reply{{"frame", game.frame()},
               {"screen", game.screen()},
               {"events", toJson(std::exchange(game.recorder().events, {}))}};
    if (is("nodes")) reply["nodes"] = toJson(game.pieces());
    return reply;
}

void serve(HeadlessGame& game) {
    for (std::string line; std::getline(std::cin, line);) {
        Json reply;
        try {
            reply = obey(game, line);
        } catch (const std::invalid_argument& error) {
            reply = {{"error", error.what()}};
        }
        // Warnings go to the error stream, which keeps standard output to one JSON reply a line.
        for (const std::string& warning : std::exchange(game.recorder().warnings, {})) {
            std::cerr << "drive: " << warning << '\n';
        }
        // An error may echo bytes that aren't UTF-8; they are replaced, where dump would otherwise
        // throw. The flush lets a script wait for each reply before it sends the next command.
        std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const Words options(argv + 1, argv + argc);
    Size window{1024, 768};
    std::filesystem::path data;
    for (std::size_t i = 0; i < options.size(); i += 2) {
        // Options come in pairs, so a last one without its value falls through to the usage
        // message.
        const bool hasValue = i + 1 < options.size();
        if (hasValue && options[i] == "--size") {
            window = sizeOf(options[i + 1]);
        } else if (hasValue && options[i] == "--data") {
            data = options[i + 1];
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    HeadlessGame game(sighted(window), data);
    serve(game);
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 2;
}
