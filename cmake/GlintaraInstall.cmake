# Installing the games the way a Linux desktop expects:
#
#   PREFIX/bin/glintara-EDITION                      launcher (starts the game in the
#                                                     player's folder, see install/launcher.sh.in)
#   PREFIX/libexec/glintara/EDITION                  the program
#   PREFIX/share/glintara/EDITION/...                shipped pictures, models, fonts, levels (read-only)
#   PREFIX/share/applications/glintara-EDITION.desktop
#   PREFIX/share/icons/hicolor/{64x64,256x256}/apps/glintara-EDITION.png
#   PREFIX/share/metainfo/io.github.glintara.EDITION.metainfo.xml
#   PREFIX/share/man/man6/glintara-EDITION.6         the manual page
#
# The prefix is the one given to `cmake --install --prefix`, and DESTDIR is
# honoured; the manifest CMake writes (install_manifest.txt in the build
# folder) lists every file for an uninstall.
include(GNUInstallDirs)

# Where the games go below the prefix. The default suits `./play --install`;
# GLINTARA_GAMES_LAYOUT puts them where a distribution puts its games
# (commands in games/, programs in lib/games/glintara, shipped data in
# share/games/glintara), as the Debian package does.
option(GLINTARA_GAMES_LAYOUT "Install commands, programs and data in the games folders" OFF)
# With GLINTARA_LINK_FONTS the fonts the games load are installed as links to
# the system's font files (the package depends on the font packages) rather
# than as copies.
option(GLINTARA_LINK_FONTS "Install fonts as links to the system's font files" OFF)
if(GLINTARA_GAMES_LAYOUT)
  set(GLINTARA_BINDIR games)
  set(GLINTARA_PROGDIR lib/games/glintara)
  set(GLINTARA_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/glintara)
else()
  set(GLINTARA_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(GLINTARA_PROGDIR ${CMAKE_INSTALL_LIBEXECDIR}/glintara)
  set(GLINTARA_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/glintara)
endif()

set(GLINTARA_INSTALL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/install)
set(GLINTARA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# The icons of every edition, made by the asset generator.
function(glintara_icons)
  if(TARGET glintara_icons)
    return()
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/icons.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND assetgen icons ${GLINTARA_ICON_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS assetgen
    COMMENT "Generating the desktop icons" VERBATIM)
  add_custom_target(glintara_icons ALL DEPENDS ${stamp})
endfunction()

# glintara_install(EDITION SUMMARY "one line" DESCRIPTION "a paragraph"
#                  KEYS header.h namespace::keyTableFunction [WRITABLE path...])
# WRITABLE names the files or folders, relative to the runtime folder, that the
# game writes (an editor's level, a saved board): the launcher copies them into
# the player's folder instead of linking them. KEYS names the edition's key
# table (in its EDITION_keys library), from which the manual page is written.
function(glintara_install edition)
  # PARSE_ARGV keeps a semicolon inside a description as text.
  cmake_parse_arguments(PARSE_ARGV 1 A "" "SUMMARY;DESCRIPTION" "WRITABLE;KEYS")
  if(NOT A_SUMMARY OR NOT A_DESCRIPTION)
    message(FATAL_ERROR "glintara_install(${edition}) needs SUMMARY and DESCRIPTION")
  endif()
  list(LENGTH A_KEYS keys_args)
  if(keys_args EQUAL 2)
    list(GET A_KEYS 0 KEYS_HEADER)
    list(GET A_KEYS 1 KEYS_FUNCTION)
    glintara_manual_page(${edition} "${A_SUMMARY}" "${A_DESCRIPTION}" "${A_WRITABLE}")
  else()
    message(FATAL_ERROR "glintara_install(${edition}) needs KEYS header function")
  endif()
  glintara_icons()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/install)

  install(TARGETS ${edition} RUNTIME DESTINATION ${GLINTARA_PROGDIR})
  get_property(fonts GLOBAL PROPERTY GLINTARA_FONTS_${edition})
  set(exclude)
  if(GLINTARA_LINK_FONTS)
    foreach(font ${fonts})
      string(REPLACE "|" ";" font "${font}")
      list(GET font 0 name)
      string(REGEX REPLACE "([][+.*()^$])" "\\\\\\1" name_re "${name}")
      list(APPEND exclude REGEX "/${edition}/${name_re}$" EXCLUDE)
    endforeach()
  endif()
  install(DIRECTORY ${GLINTARA_RUN_DIR}/${edition}/
    DESTINATION ${GLINTARA_GAMEDATADIR}/${edition}
    FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ ${exclude})
  if(GLINTARA_LINK_FONTS)
    foreach(font ${fonts})
      string(REPLACE "|" ";" font "${font}")
      list(GET font 0 name)
      list(GET font 1 system_font)
      install(CODE "
        set(_link \"\${CMAKE_INSTALL_PREFIX}/${GLINTARA_GAMEDATADIR}/${edition}/${name}\")
        message(STATUS \"Installing: \$ENV{DESTDIR}\${_link} -> ${system_font}\")
        get_filename_component(_dir \"\$ENV{DESTDIR}\${_link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${_dir}\")
        file(CREATE_LINK \"${system_font}\" \"\$ENV{DESTDIR}\${_link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_link}\")
      ")
    endforeach()
  endif()

  # The launcher finds the prefix from its own place, so the tree can move.
  set(EDITION ${edition})
  file(RELATIVE_PATH BIN_TO_PREFIX /prefix/${GLINTARA_BINDIR} /prefix)
  set(GAMEDATADIR ${GLINTARA_GAMEDATADIR})
  set(PROGDIR ${GLINTARA_PROGDIR})
  set(WRITABLE "")
  foreach(w ${A_WRITABLE})
    string(APPEND WRITABLE " '${w}'")
  endforeach()
  string(STRIP "${WRITABLE}" WRITABLE)
  if(A_WRITABLE)
    string(REPLACE ";" ", " WRITABLE_TEXT "${A_WRITABLE}")
  else()
    set(WRITABLE_TEXT "none")
  endif()
  configure_file(${GLINTARA_INSTALL_TEMPLATES}/launcher.sh.in ${out}/glintara-${edition} @ONLY)
  install(PROGRAMS ${out}/glintara-${edition} DESTINATION ${GLINTARA_BINDIR})

  foreach(size 64x64 256x256)
    install(FILES ${GLINTARA_ICON_DIR}/${size}/apps/glintara-${edition}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()

  set(SUMMARY "${A_SUMMARY}")
  set(DESCRIPTION "${A_DESCRIPTION}")
  set(APPSTREAM_ID io.github.glintara.${edition})
  configure_file(${GLINTARA_INSTALL_TEMPLATES}/metainfo.xml.in
    ${out}/${APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${out}/${APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The desktop entry names the launcher by its full path, which is known only
  # once `cmake --install` is given its prefix.
  set(EXEC "@EXEC@")
  configure_file(${GLINTARA_INSTALL_TEMPLATES}/entry.desktop.in ${out}/entry.desktop.in @ONLY)
  # Written straight into place (the build folder may belong to someone else)
  # and added to the manifest like any installed file.
  install(CODE "
    set(_exec \"\${CMAKE_INSTALL_PREFIX}/${GLINTARA_BINDIR}/glintara-${edition}\")
    set(_entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/glintara-${edition}.desktop\")
    file(READ \"${out}/entry.desktop.in\" _text)
    string(REPLACE \"@EXEC@\" \"\${_exec}\" _text \"\${_text}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${_entry}\")
    file(WRITE \"\$ENV{DESTDIR}\${_entry}\" \"\${_text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_entry}\")
  ")
endfunction()

# The manual page glintara-EDITION.6, written at build time by a small program
# that links the edition's key table (so the page lists the keys the F1 help
# shows), checked by groff as a test, installed in section 6.
function(glintara_manual_page edition summary description writable)
  set(EDITION ${edition})
  set(gen manpage_${edition})
  configure_file(${GLINTARA_MANPAGE_MAIN} ${CMAKE_CURRENT_BINARY_DIR}/${gen}.cpp @ONLY)
  add_executable(${gen} ${CMAKE_CURRENT_BINARY_DIR}/${gen}.cpp)
  target_link_libraries(${gen} PRIVATE manpage ${edition}_keys)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/glintara-${edition}.6)
  # The words go through a file: a command line would split them at semicolons.
  set(facts ${CMAKE_CURRENT_BINARY_DIR}/${gen}.facts)
  file(WRITE ${facts} "${summary}\n${description}\n${PROJECT_VERSION}\n${GLINTARA_RELEASE_DATE}\n")
  add_custom_command(OUTPUT ${page}
    COMMAND ${gen} ${page} ${facts} @DATADIR@ ${writable}
    DEPENDS ${gen} ${facts}
    COMMENT "Writing the manual page of ${edition}" VERBATIM)
  add_custom_target(${edition}_manual ALL DEPENDS ${page})
  # The shipped files' folder is known once `cmake --install` has its prefix.
  install(CODE "
    set(_page \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6/glintara-${edition}.6\")
    file(READ \"${page}\" _text)
    string(REPLACE \"@DATADIR@\" \"\${CMAKE_INSTALL_PREFIX}/${GLINTARA_GAMEDATADIR}/${edition}\" _text \"\${_text}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${_page}\")
    file(WRITE \"\$ENV{DESTDIR}\${_page}\" \"\${_text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_page}\")
  ")
  # groff reports every line it cannot set (as lintian would).
  add_test(NAME manpage_${edition}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-manpage.sh ${page})
  set_tests_properties(manpage_${edition} PROPERTIES LABELS unit)
endfunction()
