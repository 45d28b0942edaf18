# The game's folders are one library, layered inside by the include check (cmake/Layers.cmake).
set(game_sources)
foreach(folder ${TV_GAME_LAYERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()
list(GET TV_GAME_LAYERS 0 lowest)
add_library(tv_game STATIC ${game_sources})
target_link_libraries(tv_game PUBLIC tv_${TV_USES_${lowest}})
