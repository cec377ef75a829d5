// Linked into sanitised programs only. A graphics driver that is unloaded takes its globals with it, and the
// leak checker would report all that they held, under no name that could be suppressed.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
