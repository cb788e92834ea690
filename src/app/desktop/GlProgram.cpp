/*
 * Compiles two shader sources, links them and gives back the program, or 0 with the logs gathered
 * in one error string. In the browser each source first has its version line swapped for the WebGL
 * 2 one.
 */
#include "app/desktop/GlProgram.h"

namespace {
#ifdef __EMSCRIPTEN__
// The shaders are written as GLSL 3.30 core; WebGL 2 takes the same text as GLSL ES 3.00 with its precisions.
std::string Portable(const char* source) {
    std::string text = source;
    const std::string desktop = "#version 330 core";
    // Only a source that begins with exactly this line is changed. The precisions are added
    // because GLSL ES has no default for floats in fragment shaders or for shadow samplers.
    if (text.starts_with(desktop))
        text.replace(0, desktop.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;");
    return text;
}
#else
std::string Portable(const char* source) { return source; }
#endif

// Returns the shader even when compiling fails; the failure shows only as text added to the error.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const std::string text = Portable(source);
    const char* portable = text.c_str();
    glShaderSource(shader, 1, &portable, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error += log;
    }
    return shader;
}
}  // namespace

GLuint BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here, and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error += log;
    }
    // Any text in the error counts as failure, so callers must pass it in empty.
    if (!linked || !error.empty()) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}
