# Installed layout: the executable and its music module side by side in a private folder,
# with a launcher link in the games folder, plus the desktop entry, icons and metadata.
# The private folder is lib/pelbo-colors under every prefix: GNUInstallDirs would make it the
# multiarch lib/<triplet> under /usr, yet the manual page and the README name this folder.
set(PELBO_PRIVATE_DIR "lib/pelbo-colors")
install(TARGETS pelbo-colors RUNTIME DESTINATION "${PELBO_PRIVATE_DIR}")
# The music and icons the build itself took, so the installed game matches the built one.
install(FILES "${PELBO_ASSET_DIR}/music/PelboColors.snd" DESTINATION "${PELBO_PRIVATE_DIR}")
install(CODE "
  set(games \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  file(MAKE_DIRECTORY \"\${games}\")
  message(STATUS \"Installing: \${games}/pelbo-colors\")
  file(CREATE_LINK \"../${PELBO_PRIVATE_DIR}/pelbo-colors\" \"\${games}/pelbo-colors\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${games}/pelbo-colors\")
")
install(FILES packaging/pelbo-colors.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# AppStream wants the metadata file named after the component id it holds.
install(FILES packaging/pelbo-colors.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        RENAME org.pelbocolors.PelboColors.metainfo.xml)
install(FILES packaging/pelbo-colors.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
foreach(size 16 32 48 64 128 256)
  install(FILES "${PELBO_ASSET_DIR}/icon/pelbo-colors-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME pelbo-colors.png)
endforeach()
install(FILES "${PELBO_ASSET_DIR}/icon/pelbo-colors.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
