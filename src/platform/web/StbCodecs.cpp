// The stb decoders' code, built once here for the browser (the desktop links Debian's libstb):
// stb_image for PNG and JPEG, stb_vorbis for the game's Ogg clips.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#include <stb/stb_image.h>

#include <stb/stb_vorbis.h>
