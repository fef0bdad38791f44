# The Debian package, made by CPack's DEB generator from the same install
# rules as cmake --install: cmake --build build --target package writes
# scribant_<version>_<arch>.deb into build/. Its dependencies are read from
# the programs' ELF files by dpkg-shlibdeps, plus what they load at run time:
# FreeTDS's ODBC driver, the window's font, Qt's SVG and platform plugins.

# Debian wants the copyright file and a gzipped changelog in
# share/doc/<package>.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/scribant)
scribant_install_gzipped(packaging/changelog ${CMAKE_INSTALL_DATADIR}/doc/scribant)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scribant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generator of one-form Delphi and Lazarus projects")
set(CPACK_PACKAGE_DESCRIPTION
"Scribant writes the starting code of a one-form Delphi 7 project, or of a
Lazarus project for Linux: the project file, the unit and the form file, with
labels, edits, buttons, ADO or SQLdb connections and queries. For a table of a
SQL Server database, read through unixODBC and FreeTDS, it adds methods that
show, insert, update and delete its rows.

The package holds the Qt desktop program, scribant, and the same generator on
the command line, scribant-gen.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Scribant Dev <dev@scribant.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# libgit2 is loaded when a save merges or a diff is shown, so dpkg-shlibdeps
# cannot see it in the programs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tdsodbc, unixodbc, libgit2-1.5")
if(SCRIBANT_BUILD_GUI)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-arphic-uming, libqt6svg6, qt6-qpa-plugins")
endif()
include(CPack)
