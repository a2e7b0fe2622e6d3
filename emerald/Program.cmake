# The scene (OpenGL drawing of what the rules hold), the shell (window,
# events, screens, frame loop), the program, its runtime folder, the
# end-to-end test and the benchmark.
file(GLOB EMERALD_SCENE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/scene/*.cpp)
add_library(emerald_scene STATIC ${EMERALD_SCENE_SOURCES})
target_include_directories(emerald_scene PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src/scene)
target_link_libraries(emerald_scene PUBLIC emerald_rules facets glintara_sdl_image comforts OpenGL::GL OpenGL::GLU)

add_library(emerald_shell STATIC
  src/shell/Game.cpp
  src/shell/WelcomeScreen.cpp
  src/shell/PlayScreen.cpp
  src/shell/OptionsScreenState.cpp
  src/shell/EditorLoop.cpp)
target_include_directories(emerald_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src/shell)
target_link_libraries(emerald_shell PUBLIC emerald_scene emerald_sound emerald_keys comforts sound settings display SDL::SDL)

add_executable(emerald src/shell/main.cpp)
target_link_libraries(emerald PRIVATE emerald_shell heap options)

glintara_assets(emerald_assets emerald)
glintara_copy_data(emerald_data emerald ${CMAKE_CURRENT_SOURCE_DIR}/data)
add_dependencies(emerald emerald_assets emerald_data)

glintara_gtest(emerald_assets_test tests/AssetsTest.cpp)
target_link_libraries(emerald_assets_test PRIVATE emerald_rules)
target_compile_definitions(emerald_assets_test PRIVATE EMERALD_RUN_DIR="${GLINTARA_RUN_DIR}/emerald")
add_dependencies(emerald_assets_test emerald_assets)

glintara_e2e(emerald_e2e ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e.sh emerald emerald)

add_executable(emerald_bench EXCLUDE_FROM_ALL tests/bench/EmeraldBench.cpp)
target_link_libraries(emerald_bench PRIVATE emerald_shell benchframe heap)
add_dependencies(emerald_bench emerald_assets emerald_data)
