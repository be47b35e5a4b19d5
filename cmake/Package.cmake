# A Debian package of the installed game: `cpack` in a build folder makes
# glimmerglade_<version>_<arch>.deb. Its dependencies are read from the program's
# libraries (dpkg-shlibdeps), so they are the Debian runtime packages of the system
# it was built on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmerglade)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Glimmerglade")
set(CPACK_PACKAGE_CONTACT "Glimmerglade maintainers <maintainers@glimmerglade.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fairy care and dress-up game for children")
set(CPACK_PACKAGE_DESCRIPTION
  "Glimmerglade is a touch-screen fairy care and dress-up game for children
of 4 to 10. Pick one of three fairies and, from a little village, give her
a facial, wash and curl her hair, care for her hands, dress her up and paint
her nails, pose her for a photo, and play a picture puzzle and a jumping
game. Pictures of her looks can be saved.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://glimmerglade.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)
