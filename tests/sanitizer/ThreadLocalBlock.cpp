// A library whose thread-local storage is a block of its own in each thread, since it is loaded
// after the program started.

#include <array>

thread_local std::array<char, 24> block;

extern "C" [[gnu::visibility("default")]] char* threadLocalBlock() {
    return block.data();
}
