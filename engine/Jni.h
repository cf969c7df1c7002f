#pragma once

#include <jni.h>

namespace engine {

/// The Java virtual machine that loaded the library. The host's glue sets it before the launch.
inline JavaVM* javaVm = nullptr;

}  // namespace engine
