# `cmake --install <build> --prefix P`: the game as a desktop program.
#   P/bin/tumblegrid                      finds its assets in P/share/tumblegrid
#   P/share/tumblegrid/                   the assets
#   P/share/applications/, P/share/metainfo/, P/share/icons/hicolor/  menu entry, AppStream data, icon
#   P/share/doc/tumblegrid/               the game's licence, the credits and every licence text they name
include(GNUInstallDirs)
set(TG_APP_ID town.tumblegrid.Tumblegrid)
# Lower case, as the program is named (DOCDIR would take the project's name).
set(TG_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tumblegrid)

install(TARGETS tumblegrid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tumblegrid)
# The menu entry starts the binary by its full path: a prefix such as
# ~/.local/bin need not be on the desktop session's PATH.
install(CODE "
  set(exe \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tumblegrid\")
  if(exe MATCHES \"[ \\t]\")
    set(exe \"\\\"\${exe}\\\"\")
  endif()
  file(READ \"${CMAKE_SOURCE_DIR}/dist/${TG_APP_ID}.desktop\" entry)
  string(REPLACE \"\nExec=tumblegrid\n\" \"\nExec=\${exe}\n\" entry \"\${entry}\")
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TG_APP_ID}.desktop\")
  message(STATUS \"Installing: \${dest}\")
  file(WRITE \"\${dest}\" \"\${entry}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/icons/tumblegrid-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TG_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/icons/tumblegrid.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TG_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION ${TG_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/fonts/licenses/ ${CMAKE_SOURCE_DIR}/dist/licenses/
        DESTINATION ${TG_DOC_DIR}/licenses)
