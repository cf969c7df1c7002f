#pragma once

#include <string>

namespace engine {

/// Writes a line to the debug log, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

/// Writes a debug line to the operating system's log.
void systemLog(const std::string& tag, const std::string& line);

/// Tells the user of a fault that the game survives. The same line is told only once.
void warn(const std::string& line);

/// Shows a message box. The game goes on behind it.
void showMessage(const std::string& text, const std::string& title);

}  // namespace engine
