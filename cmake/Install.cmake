# cmake --install: the game finds its assets at <exe dir>/../share/sunny-ward/assets, so these
# folders are fixed rather than taken from GNUInstallDirs. The playtest tool is not installed.
if(TARGET sunny-ward)
  install(TARGETS sunny-ward RUNTIME DESTINATION bin)
endif()
install(DIRECTORY "${SUNNY_ASSETS_BUILD}/" DESTINATION share/sunny-ward/assets)

set(desktop_entry "${SUNNY_ASSETS_SOURCE}/desktop/sunny-ward.desktop")
if(EXISTS "${desktop_entry}")
  install(FILES "${desktop_entry}" DESTINATION share/applications)
endif()
if(EXISTS "${SUNNY_ICON_SOURCE}")
  install(FILES "${SUNNY_ICON}" DESTINATION share/icons/hicolor/256x256/apps)
endif()
