# What `cmake --install` lays out: the game, its driver and the server in bin/, the baked assets in
# share/pawtallow/assets (where the game looks beside its own folder, so the tree runs from any prefix),
# and the icon and menu entry in the places desktops read them from.
include(GNUInstallDirs)

install(TARGETS pawtallow pawtallow-drive pawtallow-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The contact sheets and glyph previews are for people checking the bake, not for the game.
install(DIRECTORY ${PAWTALLOW_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pawtallow/assets
        PATTERN "*-contact.png" EXCLUDE
        REGEX "/fonts/[^/]*-[0-9]+\\.png$" EXCLUDE
        PATTERN "catalogue.txt" EXCLUDE)

# The icon is drawn once as SVG; desktops that want a bitmap get it rendered at 256 pixels.
set(app_icon ${PAWTALLOW_CONTENT_DIR}/app/pawtallow.svg)
set(app_icon_png ${CMAKE_BINARY_DIR}/icon/pawtallow.png)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_command(OUTPUT ${app_icon_png}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
                   COMMAND ${RSVG_CONVERT} -w 256 -h 256 ${app_icon} -o ${app_icon_png}
                   DEPENDS ${app_icon} COMMENT "Drawing the desktop icon")
add_custom_target(app-icon ALL DEPENDS ${app_icon_png})
install(FILES ${app_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${app_icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PAWTALLOW_CONTENT_DIR}/app/pawtallow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
