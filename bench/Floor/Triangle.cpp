// The least that a windowed OpenGL ES program can do: open an SDL window as the game does, draw one triangle and
// show it. It prints "first frame" once the first picture has been handed to the window, then the name and version of
// the driver, goes on drawing for the seconds given (none by default), and ends. `bench/run` measures the game against
// it.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* VertexShader = R"(#version 300 es
const vec2 corners[3] = vec2[3](vec2(-0.8, -0.6), vec2(0.8, -0.6), vec2(0.0, 0.7));
void main() { gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0); }
)";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
out vec4 color;
void main() { color = vec4(1.0, 0.8, 0.2, 1.0); }
)";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Link() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

void Draw(SDL_Window* window, GLuint program) {
    glClearColor(0.25f, 0.22f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench-triangle: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("Triangle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const GLuint program = context ? Link() : 0;
    if (!program) {
        std::fprintf(stderr, "bench-triangle: no OpenGL ES 3.0 (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    Draw(window, program);
    std::puts("first frame");
    std::printf("renderer: %s; %s\n", glGetString(GL_RENDERER), glGetString(GL_VERSION));
    std::fflush(stdout);
    for (const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000); SDL_GetTicks64() < end;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return 0;
        }
        Draw(window, program);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
