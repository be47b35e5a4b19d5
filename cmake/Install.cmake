# How the game installs like a desktop game: the program in bin, its assets and font in
# share/glimmerglade, a desktop entry, hicolor icons drawn by the game's own art, and
# AppStream metainfo. The program finds its assets from where it runs (see
# src/runtime/core/Assets.h), so nothing of the source tree is compiled into it.
include(GNUInstallDirs)
# Installing (and packaging) takes what was built; it does not build every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The build tree's programs find the assets the same way: beside them, or one folder up
# for the tests and benchmarks.
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_BINARY_DIR}/assets" SYMBOLIC)

# The icon at every size, rendered at build time.
add_executable(make_icons tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${GG_WARNINGS})
target_link_libraries(make_icons PRIVATE gg_game)
set(GG_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(GG_ICON_DIR "${CMAKE_BINARY_DIR}/icons/hicolor")
set(GG_ICON_FILES)
foreach(size ${GG_ICON_SIZES})
  list(APPEND GG_ICON_FILES "${GG_ICON_DIR}/${size}x${size}/apps/${GG_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${GG_ICON_FILES}
  COMMAND make_icons "${GG_ICON_DIR}" "${GG_APP_ID}"
  DEPENDS make_icons
  COMMENT "Drawing the desktop icon")
add_custom_target(icons ALL DEPENDS ${GG_ICON_FILES})

configure_file(packaging/glimmerglade.desktop.in "${CMAKE_BINARY_DIR}/packaging/${GG_APP_ID}.desktop" @ONLY)
configure_file(packaging/glimmerglade.metainfo.xml.in "${CMAKE_BINARY_DIR}/packaging/${GG_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS glimmerglade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmerglade/assets)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${GG_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${GG_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY "${GG_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

if(GG_TESTS)
  # Installs into a temporary prefix and plays the installed game headless.
  add_test(NAME install.headless
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/install/installed_game.sh" "${CMAKE_BINARY_DIR}" "${GG_APP_ID}")
  set_tests_properties(install.headless PROPERTIES TIMEOUT 600)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
