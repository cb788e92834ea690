# The browser build (Emscripten): the same platform, game and headless runner, with the desktop's
# renderer on WebGL 2 and a front-end of our own over html5.h (src/app/web). Libraries the desktop
# takes from Debian that have no Emscripten build give way to the browser's own services:
# localStorage for the saved store, fetch for the web client, canvas text and the browser's SVG
# drawing for the UI, Web Audio for sound, and stb for PNG, JPEG and Vorbis decoding.
include(cmake/Floors.cmake)

# Debian's header-only libraries, seen through links so the rest of /usr/include stays out.
set(web_third ${CMAKE_BINARY_DIR}/floors/third)
file(MAKE_DIRECTORY ${web_third})
foreach(entry nlohmann stb tiny_gltf.h)
  if(NOT EXISTS ${web_third}/${entry})
    file(CREATE_LINK /usr/include/${entry} ${web_third}/${entry} SYMBOLIC)
  endif()
endforeach()
# Emscripten's libc++ keeps the coroutine library under experimental/; the language feature is the same.
file(CONFIGURE OUTPUT ${web_third}/coroutine CONTENT "#pragma once
#include <experimental/coroutine>
namespace std {
using experimental::coroutine_traits;
using experimental::coroutine_handle;
using experimental::noop_coroutine;
using experimental::noop_coroutine_handle;
using experimental::suspend_always;
using experimental::suspend_never;
}
")
# What Emscripten's libc++ 14 lacks of C++20 that the game uses: std::bit_cast and from_chars for floats.
file(CONFIGURE OUTPUT ${web_third}/recess_web_compat.h CONTENT "#pragma once
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <limits>
#include <type_traits>
namespace std {
#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept { return __builtin_bit_cast(To, from); }
#endif
// As from_chars reads them: no leading space or plus sign, no hexadecimal.
template <class Real, class = enable_if_t<is_floating_point_v<Real>>>
from_chars_result from_chars(const char* first, const char* last, Real& value) {
    string text(first, last);
    if (text.empty() || isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of(\"xX\") != string::npos)
        return {first, errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    const long double parsed = strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    if (parsed == parsed && (parsed > numeric_limits<Real>::max() || parsed < -numeric_limits<Real>::max()) &&
        parsed < numeric_limits<long double>::infinity() && parsed > -numeric_limits<long double>::infinity())
        return {first + (end - text.c_str()), errc::result_out_of_range};
    value = static_cast<Real>(parsed);
    return {first + (end - text.c_str()), errc()};
}
}
")
include_directories(SYSTEM ${web_third})
# Coroutines hand over with tail calls. clang sees a field kept for later that g++ does not warn of.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine -Wno-unused-private-field
  -include ${web_third}/recess_web_compat.h)
add_link_options(-mtail-call)

recess_platform_folders(platform_folders sim sqlite curl web)
recess_floor_includes(platform_inc platform ${platform_folders})
recess_refused_headers(refused_inc)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/(sim|sqlite|curl|web)/")
# libpng and libjpeg have no build here: the web layer decodes those bytes with stb_image.
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/image/(Png|Jpeg)Reader.cpp$")
add_library(recess_platform STATIC ${PLATFORM_SOURCES})
set_source_files_properties(src/platform/anim/ModelLoader.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(recess_platform PUBLIC ${platform_inc})
target_include_directories(recess_platform BEFORE PRIVATE ${refused_inc})

recess_floor_includes(sim_inc sim platform/sim)
file(GLOB_RECURSE SIM_SOURCES CONFIGURE_DEPENDS src/platform/sim/*.cpp)
add_library(recess_sim STATIC ${SIM_SOURCES})
target_include_directories(recess_sim PUBLIC ${sim_inc})
target_include_directories(recess_sim BEFORE PRIVATE ${refused_inc})
target_link_libraries(recess_sim PUBLIC recess_platform)

# The browser's implementations of the platform's interfaces, and the stb decoders.
recess_floor_includes(webplatform_inc webplatform platform/web)
file(GLOB_RECURSE WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(recess_webplatform STATIC ${WEB_PLATFORM_SOURCES})
set_target_properties(recess_webplatform PROPERTIES UNITY_BUILD OFF)
target_include_directories(recess_webplatform PUBLIC ${webplatform_inc})
target_include_directories(recess_webplatform BEFORE PRIVATE ${refused_inc})
target_link_libraries(recess_webplatform PUBLIC recess_platform)

include(cmake/GameLibrary.cmake)

# The runner's commands, without the desktop command line (it picks SQLite and libcurl).
recess_floor_includes(app_inc app game app ${GAME_FOLDERS})
file(GLOB_RECURSE HEADLESS_SOURCES CONFIGURE_DEPENDS src/app/headless/*.cpp)
list(FILTER HEADLESS_SOURCES EXCLUDE REGEX "/CommandLine.cpp$")
add_library(recess_headless STATIC ${HEADLESS_SOURCES})
target_include_directories(recess_headless PUBLIC ${app_inc})
target_link_libraries(recess_headless PUBLIC recess_game recess_sim recess_webplatform)

# The desktop's drawing, without its SDL window, input, sound and overlay; text and SVG art come
# from the browser (src/app/web's UiFont.cpp and SvgArt.cpp).
file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS src/app/desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX
  "/(DesktopApp|GlWindow|DesktopInput|SoundDevice|DevOverlay|FramePacer|FrameCapture|UiFont|SvgArt)\\.cpp$")
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(recess ${DESKTOP_SOURCES} ${WEB_APP_SOURCES})
target_include_directories(recess PRIVATE ${app_inc})
target_link_libraries(recess PRIVATE recess_headless)
set_target_properties(recess PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
# The content pack (recess.data) holds the content and the desktop's font at the paths the game reads.
set(web_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(recess PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--preload-file ${web_font}@${web_font}"
  "SHELL:--exclude-file *.md")
set_property(TARGET recess APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/shell/bridge.js)
target_link_options(recess PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/src/app/web/shell/bridge.js)
target_compile_definitions(recess PRIVATE RECESS_VERSION="${PROJECT_VERSION}")
# The page around it: our own shell (emcc's HTML step is not used).
add_custom_command(TARGET recess POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/app/web/shell/index.html ${CMAKE_BINARY_DIR}/site/index.html)
message(STATUS "recess: web build (Emscripten)")
