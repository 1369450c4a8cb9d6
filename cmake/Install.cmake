# Installed layout: the executable and its music module side by side in a private folder,
# with a launcher link in the games folder, plus the desktop entry, icons and metadata.
set(PELBO_PRIVATE_DIR "${CMAKE_INSTALL_LIBDIR}/pelbo-colors")
install(TARGETS pelbo-colors RUNTIME DESTINATION "${PELBO_PRIVATE_DIR}")
install(FILES assets/music/PelboColors.snd DESTINATION "${PELBO_PRIVATE_DIR}")
install(CODE "
  set(games \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  file(MAKE_DIRECTORY \"\${games}\")
  file(CREATE_LINK \"../${PELBO_PRIVATE_DIR}/pelbo-colors\" \"\${games}/pelbo-colors\" SYMBOLIC)
")
install(FILES packaging/pelbo-colors.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES packaging/pelbo-colors.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES packaging/pelbo-colors.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
foreach(size 16 32 48 64 128 256)
  install(FILES "assets/icon/pelbo-colors-${size}.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME pelbo-colors.png)
endforeach()
install(FILES assets/icon/pelbo-colors.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
