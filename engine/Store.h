#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Platform.h"

namespace engine {

/// Integers and booleans that outlive the process. A change that can be written is on disk when its
/// setter returns. The first change that cannot be written opens a message box; the values are kept
/// in memory.
class Store {
public:
    /// Reads the store of the writable directory. A damaged one is set aside; if it cannot be, this
    /// store writes nothing. Either way, with a warning.
    explicit Store(const Platform& platform);

    /// 0 when the key is absent.
    int getInteger(const std::string& key) const;
    /// False when the key is absent.
    bool getBool(const std::string& key) const;
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    /// Tries again to write changes that could not be written before, unless the store writes
    /// nothing.
    void flush();

private:
    void set(const std::string& key, const std::string& value);
    void setAside();

    const Platform& platform_;
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool unsaved_ = false;
    bool mayWrite_ = true;
    bool toldPlayer_ = false;
};

}  // namespace engine
