// stb_image's decoders compiled into the picture harness with the fuzzer's instrumentation; the
// engine's calls resolve to these rather than to the system's prebuilt copy.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
