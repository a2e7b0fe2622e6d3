# The libraries the editions use, all from Debian's packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(SDL REQUIRED)
find_package(SDL_image REQUIRED)
find_package(SDL_ttf REQUIRED)
find_package(SDL_mixer REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(GLUT REQUIRED)
find_package(Freetype REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(glintara_freeimage INTERFACE)
target_include_directories(glintara_freeimage INTERFACE ${FREEIMAGE_INCLUDE_DIR})
target_link_libraries(glintara_freeimage INTERFACE ${FREEIMAGE_LIBRARY})

add_library(glintara_sdl_image INTERFACE)
target_include_directories(glintara_sdl_image INTERFACE ${SDL_IMAGE_INCLUDE_DIRS})
target_link_libraries(glintara_sdl_image INTERFACE ${SDL_IMAGE_LIBRARIES} SDL::SDL)
add_library(glintara_sdl_ttf INTERFACE)
target_include_directories(glintara_sdl_ttf INTERFACE ${SDL_TTF_INCLUDE_DIRS})
target_link_libraries(glintara_sdl_ttf INTERFACE ${SDL_TTF_LIBRARIES} SDL::SDL)
add_library(glintara_sdl_mixer INTERFACE)
target_include_directories(glintara_sdl_mixer INTERFACE ${SDL_MIXER_INCLUDE_DIRS})
target_link_libraries(glintara_sdl_mixer INTERFACE ${SDL_MIXER_LIBRARIES} SDL::SDL)

# Libraries whose only consumers are later editions are looked up lazily there
# (SOIL, Assimp, FLTK), so a missing one never blocks the others.
