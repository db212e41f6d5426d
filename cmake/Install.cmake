# The game looks for its assets and its font in ../share/pathwarden/assets, from wherever its program is.
set(PW_ASSETS_DESTINATION share/pathwarden/assets)

install(TARGETS pathwarden DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${PW_ASSETS_DESTINATION})
file(REAL_PATH ${PW_FONT_FILE} font)
install(FILES ${font} DESTINATION ${PW_ASSETS_DESTINATION}/Fonts RENAME Default.otf)
install(FILES /usr/share/doc/fonts-mplus/copyright DESTINATION ${PW_ASSETS_DESTINATION}/Fonts RENAME LICENSE OPTIONAL)
install(FILES src/desktop/pathwarden.desktop DESTINATION share/applications)
install(FILES assets/Sprites/Brand/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME pathwarden.png)
if(TARGET pathwarden-video)
    install(TARGETS pathwarden-video LIBRARY DESTINATION lib/pathwarden)
endif()
