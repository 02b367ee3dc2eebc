# Targets of the game's areas. Each src/<area>/CMakeLists.txt calls sunny_library() once.
#
# Every library has the include root src/, so code writes #include "engine/object.h".

# sunny_library(NAME <area> [DEPS <public>...] [PRIVATE_DEPS <private>...]
#               [INCLUDE_ROOT <dir>] [EXCLUDE_MAIN])
#
# Makes sw_<area> from every .cpp below the calling folder (found again whenever a file is added
# or removed): a static library, or an INTERFACE library while the folder has no .cpp yet.
# EXCLUDE_MAIN leaves out the folder's own main.cpp, which sunny_executable() builds instead.
function(sunny_library)
  cmake_parse_arguments(PARSE_ARGV 0 arg "EXCLUDE_MAIN" "NAME;INCLUDE_ROOT" "DEPS;PRIVATE_DEPS")
  if(NOT arg_NAME)
    message(FATAL_ERROR "sunny_library: NAME is required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "sunny_library(${arg_NAME}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_INCLUDE_ROOT)
    set(arg_INCLUDE_ROOT "${PROJECT_SOURCE_DIR}/src")
  endif()

  set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(arg_EXCLUDE_MAIN)
    list(REMOVE_ITEM sources "${folder}/main.cpp")
  endif()

  set(target sw_${arg_NAME})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${arg_INCLUDE_ROOT}")
    target_link_libraries(${target} PUBLIC ${arg_DEPS} PRIVATE ${arg_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${arg_INCLUDE_ROOT}")
    target_link_libraries(${target} INTERFACE ${arg_DEPS} ${arg_PRIVATE_DEPS})
  endif()
endfunction()

# sunny_executable(<name> <library>): the program <name> from the calling folder's main.cpp,
# linked with <library>, placed in the build folder beside the assets it loads.
# Until main.cpp exists there is no such program, and the build says so.
function(sunny_executable name library)
  set(main "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  # Globbed rather than tested with EXISTS, so that adding main.cpp re-runs the configure step.
  file(GLOB found CONFIGURE_DEPENDS "${main}")
  if(NOT found)
    file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${main}")
    message(STATUS "No ${shown} yet: not building ${name}")
    return()
  endif()
  add_executable(${name} "${main}")
  target_link_libraries(${name} PRIVATE ${library})
  add_dependencies(${name} assets)
endfunction()
