# The target `assets`: build/<preset>/assets/ as the game loads it.
#   assets/art/**/NAME.svg  ->  assets/art/**/NAME.png, through tools/art/render.sh and plain-png
#   every other file        ->  copied as it is (not *.svg, palette.css, assets/desktop/, dot-files)
#   Quicksand Bold          ->  assets/fonts/Quicksand-Bold.ttf
# Each file is its own build step, so that an edit redoes only what it touches: render.sh writes a
# depfile with the files that a picture includes. Files whose source is gone are removed.

find_program(SUNNY_BASH bash REQUIRED)
find_program(SUNNY_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SUNNY_XMLLINT xmllint REQUIRED)

set(SUNNY_ASSETS_SOURCE "${PROJECT_SOURCE_DIR}/assets")
set(SUNNY_ASSETS_BUILD "${PROJECT_BINARY_DIR}/assets")
set(SUNNY_PALETTE "${SUNNY_ASSETS_SOURCE}/art/palette.css")
set(sunny_render "${PROJECT_SOURCE_DIR}/tools/art/render.sh")
set(sunny_depfiles "${PROJECT_BINARY_DIR}/CMakeFiles/assets.dir/depfiles")
# Each rendered picture is written again without row filters: it loads several times faster.
add_executable(sunny-plain-png "${PROJECT_SOURCE_DIR}/tools/art/plain_png.cpp")
target_link_libraries(sunny-plain-png PRIVATE PNG::PNG)

# The font, from Debian's fonts-quicksand: the usual path, else wherever fontconfig has it.
set(SUNNY_FONT "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
if(NOT EXISTS "${SUNNY_FONT}")
  find_program(SUNNY_FC_MATCH fc-match)
  if(SUNNY_FC_MATCH)
    execute_process(COMMAND "${SUNNY_FC_MATCH}" -f "%{family}\n%{file}" "Quicksand:bold"
                    OUTPUT_VARIABLE match RESULT_VARIABLE failed)
    # fc-match names some other font when Quicksand is missing.
    if(NOT failed AND match MATCHES "^Quicksand[^\n]*\n(.*[Bb]old[^/]*)$")
      set(SUNNY_FONT "${CMAKE_MATCH_1}")
    endif()
  endif()
endif()
if(NOT EXISTS "${SUNNY_FONT}")
  message(FATAL_ERROR "Quicksand Bold not found: install Debian's fonts-quicksand")
endif()

file(GLOB_RECURSE sunny_asset_sources CONFIGURE_DEPENDS RELATIVE "${SUNNY_ASSETS_SOURCE}"
     "${SUNNY_ASSETS_SOURCE}/*")
list(SORT sunny_asset_sources)
set(sunny_asset_outputs)

foreach(rel IN LISTS sunny_asset_sources)
  set(source "${SUNNY_ASSETS_SOURCE}/${rel}")
  if(rel MATCHES "(^|/)\\." OR rel MATCHES "^desktop/" OR rel MATCHES "(^|/)palette\\.css$")
    continue()
  elseif(rel MATCHES "^art/(.*)\\.svg$")
    set(output "${SUNNY_ASSETS_BUILD}/art/${CMAKE_MATCH_1}.png")
    set(depfile "${sunny_depfiles}/${rel}.d")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${SUNNY_BASH}" "${sunny_render}" "${source}" "${output}" "${depfile}"
      COMMAND sunny-plain-png "${output}" "${output}"
      DEPENDS "${source}" "${sunny_render}" "${SUNNY_PALETTE}" sunny-plain-png
      DEPFILE "${depfile}"
      COMMENT "Rendering assets/${rel}"
      VERBATIM)
  elseif(rel MATCHES "\\.svg$")
    continue()
  else()
    set(output "${SUNNY_ASSETS_BUILD}/${rel}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${output}"
      DEPENDS "${source}"
      COMMENT "Copying assets/${rel}"
      VERBATIM)
  endif()
  list(APPEND sunny_asset_outputs "${output}")
endforeach()

set(font_output "${SUNNY_ASSETS_BUILD}/fonts/Quicksand-Bold.ttf")
add_custom_command(
  OUTPUT "${font_output}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${SUNNY_FONT}" "${font_output}"
  DEPENDS "${SUNNY_FONT}"
  COMMENT "Copying the font Quicksand Bold"
  VERBATIM)
list(APPEND sunny_asset_outputs "${font_output}")

# The desktop icon, when there is one: a 256-pixel PNG for share/icons.
set(SUNNY_ICON_SOURCE "${SUNNY_ASSETS_SOURCE}/desktop/icon.svg")
set(SUNNY_ICON "${PROJECT_BINARY_DIR}/desktop/sunny-ward.png")
if(EXISTS "${SUNNY_ICON_SOURCE}")
  set(render_icon "${PROJECT_SOURCE_DIR}/tools/art/render-icon.sh")
  add_custom_command(
    OUTPUT "${SUNNY_ICON}"
    COMMAND "${SUNNY_BASH}" "${render_icon}" "${SUNNY_ICON_SOURCE}" "${SUNNY_ICON}" 256
    DEPENDS "${SUNNY_ICON_SOURCE}" "${SUNNY_PALETTE}" "${render_icon}"
    COMMENT "Rendering the desktop icon"
    VERBATIM)
  list(APPEND sunny_asset_outputs "${SUNNY_ICON}")
endif()

# Whatever assets/ in the build folder holds without a source any more (a deleted or renamed
# picture) goes, so that the game cannot load it. Removing or adding a source re-runs this
# configure step through the CONFIGURE_DEPENDS glob above.
file(GLOB_RECURSE sunny_asset_present LIST_DIRECTORIES false "${SUNNY_ASSETS_BUILD}/*")
foreach(file IN LISTS sunny_asset_present)
  if(NOT file IN_LIST sunny_asset_outputs)
    file(RELATIVE_PATH shown "${PROJECT_BINARY_DIR}" "${file}")
    message(STATUS "Removing ${shown}: it has no source")
    file(REMOVE "${file}")
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${sunny_asset_outputs})
