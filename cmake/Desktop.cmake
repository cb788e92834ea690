# The desktop window is optional: without SDL2 and OpenGL the executable runs headless only.
# Dear ImGui comes from Debian's libimgui-dev, which ships its sources built as libimgui.a
# (core and backends) against libstb; their headers and those libraries are used as they are.
# UI art is SVG rasterised by librsvg with cairo; text is shaped by HarfBuzz and drawn by FreeType.
if(RECESS_DESKTOP)
  find_package(SDL2 QUIET)
  find_package(OpenGL QUIET)
  find_library(IMGUI_LIBRARY imgui)
  find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui)
  find_path(STB_INCLUDE_DIR stb/stb_image_write.h)
  find_library(STB_LIBRARY stb)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(UI_ART QUIET IMPORTED_TARGET librsvg-2.0 cairo freetype2 harfbuzz)
  endif()
endif()
file(GLOB_RECURSE DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/desktop/*.cpp)
if(RECESS_DESKTOP AND SDL2_FOUND AND OPENGL_FOUND AND IMGUI_LIBRARY AND IMGUI_INCLUDE_DIR AND STB_INCLUDE_DIR AND STB_LIBRARY
   AND UI_ART_FOUND AND DESKTOP_SOURCES)
  add_library(recess_desktop STATIC ${DESKTOP_SOURCES})
  target_include_directories(recess_desktop PUBLIC ${app_inc})
  target_include_directories(recess_desktop SYSTEM PRIVATE ${IMGUI_INCLUDE_DIR} ${STB_INCLUDE_DIR})
  target_link_libraries(recess_desktop PUBLIC recess_headless SDL2::SDL2 OpenGL::GL ${IMGUI_LIBRARY} ${STB_LIBRARY}
    PkgConfig::UI_ART)
  target_compile_definitions(recess_desktop PUBLIC RECESS_HAS_DESKTOP=1)
  target_link_libraries(recess PRIVATE recess_desktop)

  # Tests and benchmarks of the desktop parts link it once their targets exist.
  function(recess_link_desktop)
    if(TARGET recess_test_objects)
      target_link_libraries(recess_test_objects PUBLIC recess_desktop)
    endif()
    if(TARGET RenderBench)
      target_link_libraries(RenderBench PRIVATE recess_desktop)
    endif()
  endfunction()
  cmake_language(DEFER CALL recess_link_desktop)
  message(STATUS "recess: desktop front-end on")
else()
  message(STATUS "recess: desktop front-end off (needs SDL2, OpenGL, libimgui-dev, libstb-dev, librsvg2-dev, libfreetype-dev, libharfbuzz-dev)")
endif()
