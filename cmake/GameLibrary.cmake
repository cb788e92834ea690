# The game library, the same for every front-end: every game folder plus the platform's public
# headers; no simulation, SDK or OS header (the refused tree makes one fail to build).
set(GAME_FOLDERS core ui level player minigames economy services crosspromo)
recess_floor_includes(game_inc game game ${GAME_FOLDERS})
set(GAME_SOURCES)
foreach(folder ${GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
file(GLOB game_root_sources CONFIGURE_DEPENDS src/game/*.cpp)
add_library(recess_game STATIC ${GAME_SOURCES} ${game_root_sources})
target_include_directories(recess_game PUBLIC ${game_inc})
target_include_directories(recess_game BEFORE PRIVATE ${refused_inc})
target_link_libraries(recess_game PUBLIC recess_platform)
