/*
 * Compiles two shaders and links them, collecting the logs of each failing step in one string, so
 * a single call can report errors from both sources.
 */
#include "app/desktop/GlProgram.h"

namespace {
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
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

// The error string must come in empty: text already in it makes the result 0 even when the link
// succeeds.
GLuint BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does, so neither
    // exit below has to free it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error += log;
    }
    if (!linked || !error.empty()) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}
