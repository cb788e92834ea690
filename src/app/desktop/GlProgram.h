#pragma once
// Builds an OpenGL shader program from vertex and fragment sources.
#include <cstddef>
#include <string>

#include "app/desktop/GlHeaders.h"

// The linked program, or 0 with `error` holding the compiler's and linker's messages.
GLuint BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
// An offset into the bound buffer, as the vertex-attribute calls take it.
inline void* GlBufferOffset(size_t bytes) { return reinterpret_cast<void*>(bytes); }
