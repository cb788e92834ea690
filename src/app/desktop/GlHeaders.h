#pragma once
// OpenGL 3.3 core entry points, linked from the system's libGL (Mesa and GLVND export them all); in
// the browser, WebGL 2 through OpenGL ES 3.0's.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>  // the extensions' names, e.g. anisotropic filtering
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
