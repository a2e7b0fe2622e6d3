# Installing the games the way a Linux desktop expects:
#
#   PREFIX/bin/glintara-EDITION                      launcher (starts the game in the
#                                                     player's folder, see install/launcher.sh.in)
#   PREFIX/libexec/glintara/EDITION                  the program
#   PREFIX/share/glintara/EDITION/...                shipped pictures, models, fonts, levels (read-only)
#   PREFIX/share/applications/glintara-EDITION.desktop
#   PREFIX/share/icons/hicolor/{64x64,256x256}/apps/glintara-EDITION.png
#   PREFIX/share/metainfo/io.github.glintara.EDITION.metainfo.xml
#
# The prefix is the one given to `cmake --install --prefix`, and DESTDIR is
# honoured; the manifest CMake writes (install_manifest.txt in the build
# folder) lists every file for an uninstall.
include(GNUInstallDirs)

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
#                  [WRITABLE path...])
# WRITABLE names the files or folders, relative to the runtime folder, that the
# game writes (an editor's level, a saved board): the launcher copies them into
# the player's folder instead of linking them.
function(glintara_install edition)
  cmake_parse_arguments(A "" "SUMMARY;DESCRIPTION" "WRITABLE" ${ARGN})
  if(NOT A_SUMMARY OR NOT A_DESCRIPTION)
    message(FATAL_ERROR "glintara_install(${edition}) needs SUMMARY and DESCRIPTION")
  endif()
  glintara_icons()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/install)

  install(TARGETS ${edition} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/glintara)
  install(DIRECTORY ${GLINTARA_RUN_DIR}/${edition}/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/glintara/${edition}
    FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)

  # The launcher finds the prefix from its own place, so the tree can move.
  set(EDITION ${edition})
  file(RELATIVE_PATH BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
  set(DATADIR ${CMAKE_INSTALL_DATADIR})
  set(LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR})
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
  install(PROGRAMS ${out}/glintara-${edition} DESTINATION ${CMAKE_INSTALL_BINDIR})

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
    set(_exec \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/glintara-${edition}\")
    set(_entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/glintara-${edition}.desktop\")
    file(READ \"${out}/entry.desktop.in\" _text)
    string(REPLACE \"@EXEC@\" \"\${_exec}\" _text \"\${_text}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${_entry}\")
    file(WRITE \"\$ENV{DESTDIR}\${_entry}\" \"\${_text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_entry}\")
  ")
endfunction()
