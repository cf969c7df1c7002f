/*
 * Hands log lines and messages to the console of the director's platform, so a director must exist
 * before any of these is called.
 */
#include "engine/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/Director.h"

namespace engine {

void debugLog(const char* format, ...) {
    std::array<char, 256> line{};
    std::va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 255 characters, since `vsnprintf` keeps one byte for the closing
    // zero.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    director().platform().console.debug(line.data());
}

void systemLog(const std::string& tag, const std::string& line) {
    director().platform().console.system(tag, line);
}

void warn(const std::string& line) {
    if (director().isNewWarning(line)) director().platform().console.warning(line);
}

void showMessage(const std::string& text, const std::string& title) {
    director().platform().console.message(text, title);
}

}  // namespace engine
