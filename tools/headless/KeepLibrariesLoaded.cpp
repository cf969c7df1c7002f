// Only for the sanitizers. Once the graphics driver has been unloaded, what its globals pointed at
// looks leaked, from code that no suppression can name. So nothing is unloaded.

extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
