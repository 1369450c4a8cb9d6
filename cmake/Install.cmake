# Installed layout: the executable and its music module side by side in a private folder,
# with a launcher link in the games folder, plus the desktop entry, icons, metadata, manual
# page, copyright and changelog.
# The private folder is lib/pelbo-colors under every prefix: GNUInstallDirs would make it the
# multiarch lib/<triplet> under /usr, yet the manual page and the README name this folder.
set(PELBO_PRIVATE_DIR "lib/pelbo-colors")
# Folders made by the install get the usual 755 whatever the umask: a package must not ship
# group-writable folders.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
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

# The manual page and the changelog go out compressed as Debian wants them: gzip -9 without
# a name or time stamp, so the same sources give the same bytes.
find_program(PELBO_GZIP gzip REQUIRED)
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/packaging")
set(compressed "")
foreach(doc pelbo-colors.6 changelog)
  set(out "${CMAKE_BINARY_DIR}/packaging/${doc}.gz")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${PELBO_GZIP}" -9nc "${CMAKE_SOURCE_DIR}/packaging/${doc}" > "${out}"
    DEPENDS "${CMAKE_SOURCE_DIR}/packaging/${doc}" VERBATIM)
  list(APPEND compressed "${out}")
endforeach()
add_custom_target(pelbo_compressed_docs ALL DEPENDS ${compressed})
install(FILES "${CMAKE_BINARY_DIR}/packaging/pelbo-colors.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
set(PELBO_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/pelbo-colors")
install(FILES packaging/copyright "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${PELBO_DOC_DIR}")
foreach(size 16 32 48 64 128 256)
  install(FILES "${PELBO_ASSET_DIR}/icon/desktop/pelbo-colors-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME pelbo-colors.png)
endforeach()
install(FILES "${PELBO_ASSET_DIR}/icon/desktop/pelbo-colors.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
