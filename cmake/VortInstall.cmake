# Installing like a Linux desktop application: the programs in bin/, the default pack and the
# manuals in share/vortblast3d/ (read-only; the programs find it relative to their own folder),
# and the menu entries, icons, AppStream data, map file type and thumbnailer in the places the
# freedesktop conventions name. CPack turns the same rules into a .deb.

set(VORT_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(VORT_PACK_DESTINATION ${CMAKE_INSTALL_DATADIR}/vortblast3d)

if(TARGET VortEdit AND TARGET VortConfig)
  install(TARGETS VortEdit VortConfig vorttool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The pack exactly as the generator made it, never what else lies beside the programs (maps a user
# saved there, a sample map the user changed), and the manuals from the sources.
install(DIRECTORY ${VORT_PACK_DIR}/textures ${VORT_PACK_DIR}/3ds ${VORT_PACK_DIR}/maps
  DESTINATION ${VORT_PACK_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/assets/editor_deutsch.html
  ${PROJECT_SOURCE_DIR}/assets/editor_english.html DESTINATION ${VORT_PACK_DESTINATION})

# The release named in the AppStream data is the project's version.
configure_file(${VORT_DIST_DIR}/org.vortblast3d.VortEdit.metainfo.xml
  ${CMAKE_BINARY_DIR}/dist/org.vortblast3d.VortEdit.metainfo.xml @ONLY)

install(FILES ${VORT_DIST_DIR}/org.vortblast3d.VortEdit.desktop
  ${VORT_DIST_DIR}/org.vortblast3d.VortConfig.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/org.vortblast3d.VortEdit.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VORT_DIST_DIR}/vortblast3d-map.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VORT_DIST_DIR}/vortblast3d.thumbnailer
  DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(DIRECTORY ${VORT_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package. Its dependencies come from the libraries the programs link
# (dpkg-shlibdeps), plus what they load at run time, which no linker sees: libGL.so.1 and
# libGLU.so.1 are opened with dlopen, and Mesa loads its DRI driver (llvmpipe without a GPU) itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortblast3d-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vortblast 3D")
set(CPACK_PACKAGE_CONTACT "Vortblast 3D tools team <tools@vortblast3d.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Map editor and settings dialog of the 3D arena game Vortblast 3D")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VortEdit builds the game's maps in a live OpenGL view, VortConfig edits the game's settings "
  "file and vorttool is the content command line; with the default textures, models and sample "
  "maps.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libglu1-mesa, libgl1-mesa-dri")
# The manual opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
