#include "engine/Store.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// The file has one "key=value" a line. Its last line tells a whole file from a truncated one.
constexpr std::string_view kLastLine = "end";

std::optional<int> toInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

/// Windows line endings read as plain ones; any other carriage return is damage.
std::optional<Values> parse(const fs::path& file) {
    std::ifstream whole(file);
    std::string text(std::istreambuf_iterator<char>(whole), {});
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", end)) {
        text.erase(end, 1);
    }
    if (text.find('\r') != std::string::npos) return std::nullopt;
    std::istringstream in(text);
    Values values;
    for (std::string line; std::getline(in, line);) {
        if (line == kLastLine && in.peek() == EOF) return values;
        const auto equals = line.find('=');
        if (equals == std::string::npos) break;
        const std::string value = line.substr(equals + 1);
        if (value != "true" && value != "false" && !toInteger(value)) break;
        values[line.substr(0, equals)] = value;
    }
    return std::nullopt;
}

std::string print(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text.append(key).append("=").append(value) += '\n';
    return text.append(kLastLine) += '\n';
}

/// False only when it is certain that there is no such file.
bool mayExist(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

}  // namespace

Store::Store(const Platform& platform)
    : platform_(platform), file_(platform.writableDirectory / "progress.txt") {
    if (!mayExist(file_)) return;
    if (auto values = parse(file_)) {
        values_ = std::move(*values);
    } else {
        setAside();
    }
}

void Store::setAside() {
    std::error_code error;
    fs::path aside = file_.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = file_.string() + ".damaged" + std::to_string(copy);
    }
    fs::rename(file_, aside, error);
    mayWrite_ = !error;
    platform_.console.warning("cannot read " + file_.string() +
                              (mayWrite_ ? "; starting afresh, it is kept as " + aside.string()
                                         : "; progress will not be kept"));
}

int Store::getInteger(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : toInteger(found->second).value_or(0);
}

bool Store::getBool(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second == "true";
}

void Store::setInteger(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void Store::setBool(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void Store::set(const std::string& key, const std::string& value) {
    platform_.console.keyStored(key, value);
    if (values_[key] != value) {
        values_[key] = value;
        unsaved_ = true;
    }
    flush();
}

void Store::flush() {
    if (!unsaved_) return;
    unsaved_ = !mayWrite_ || !platform_.files.replace(file_, print(values_));
    if (!unsaved_) return;
    // A store that could not set a damaged file aside has already said that it keeps nothing.
    if (mayWrite_) warn("cannot write " + file_.string() + "; progress will not be kept");
    // The values stay here, so the player sees no change. Unless the store may not write at all,
    // each later write, of a change or by flush(), tries again with all of them; only what no write
    // has saved by the end of the run is lost.
    if (!toldPlayer_) {
        platform_.console.message("Progress could not be saved in " + file_.string(), "");
        toldPlayer_ = true;
    }
}

}  // namespace engine
