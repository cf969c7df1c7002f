// Tests that end in each of the ways that tools/rerun_after_tracer_crash tells apart.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

/// Each run adds a line to the file named by RUNS, if there is one.
void countTheRun() {
    if (const char* runs = std::getenv("RUNS")) std::ofstream(runs, std::ios::app) << "run\n";
}

TEST(Ending, FailsAnAssertion) {
    countTheRun();
    EXPECT_EQ(1 + 1, 3);
}

// Volatile, so that the allocation and the loss of it both happen.
void* volatile lost = nullptr;

TEST(Ending, Leaks) {
    countTheRun();
    lost = std::malloc(100);
    lost = nullptr;
}

using Block = char* (*)();

/// The block of thread-local storage of the library that THREAD_LOCAL_BLOCK names.
Block threadLocalBlock() {
    const char* name = std::getenv("THREAD_LOCAL_BLOCK");
    void* library = name ? dlopen(name, RTLD_NOW) : nullptr;
    return library ? reinterpret_cast<Block>(dlsym(library, "threadLocalBlock")) : nullptr;
}

/// Makes LeakSanitizer's tracer crash at the exit, by the fault that the runtime has by itself.
/// When a thread's block of thread-local storage starts 16 bytes into a page, the runtime takes the
/// 16 bytes before it for the header that older C libraries put there, which tells where the block
/// starts and how long it is. Here they are its own allocator's header, and the leak check reads
/// from the range that they seem to tell. Where the block goes is steered with allocations of its
/// size, which the allocator hands out one step apart.
///
/// If ONCE names a file that exists, the test passes without the crash; if it names one that is not
/// there, the test makes it.
TEST(Ending, PassesAndThenTheTracerCrashes) {
    countTheRun();
    if (const char* once = std::getenv("ONCE")) {
        if (std::filesystem::exists(once)) return;
        std::ofstream{once};
    }
    const Block block = threadLocalBlock();
    ASSERT_TRUE(block);

    // Kept where the leak check finds them, so that nothing but the crash can be reported.
    static std::array<void*, 100000> kept{};
    constexpr std::uintptr_t kPage = 4096;
    std::uintptr_t last = 0;
    for (void*& allocation : kept) {
        allocation = std::malloc(24);
        const auto at = reinterpret_cast<std::uintptr_t>(allocation);
        // The block takes the next place.
        if (last != 0 && (at + (at - last)) % kPage == 16) break;
        last = at;
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block()) % kPage, 16U)
        << "the block is not where the fault shows";
}

}  // namespace
