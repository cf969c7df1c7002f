// Only for the sanitizers: the options that each program starts with, before those of ASAN_OPTIONS.
//
// intercept_tls_get_addr=0: the runtime then keeps no list of each thread's blocks of dynamic
// thread-local storage. A block that starts 16 bytes into a page goes into that list with the start
// and length that the 16 bytes before it seem to tell, as older C libraries put them there. Here
// those bytes are the runtime's own allocator's header, and the leak check at the exit reads from a
// range that is not there, so that its tracer crashes. The graphics driver's compiler has a block
// on the main thread that lands there now and then. The leak check does not need the list: it takes
// all that the dynamic linker allocated, these blocks among it, for reachable.

// NOLINTNEXTLINE(bugprone-reserved-identifier): AddressSanitizer asks for it by this name.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
