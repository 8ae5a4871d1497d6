# The layer check: cmake -DSOURCE=<source folder> -P CheckLayers.cmake
#
# Every project header belongs to the top folder it lives in. A file may include headers of its
# own folder and of the folders its folder may use, and nothing above:
#
#   app -> practice -> browser and board -> library -> kernel
#
# with import/, the reader of SGF collections, beside them above library/, history/, the learner's
# history (Qt Core and Qt SQL only), beside library/ and usable from browser upward while using
# nothing of ours, and ui/, the Qt leaf,
# usable from board upward and using nothing of ours. tools/, bench/ and
# fuzz/ may use every folder below app/; tools/shots drives the whole window, and the window's
# tests check the built-in problems with the verifier of tools/. kernel/ and library/ include no
# Qt header at all. Headers that are not ours (Qt, the standard library, GoogleTest) are ignored.
#
# Fails with one line per include that runs the wrong way.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<source folder> -P CheckLayers.cmake")
endif()

set(folders kernel library history import ui board browser practice app tools bench fuzz)
set(below_app kernel library history import ui board browser practice)
set(uses_kernel kernel)
set(uses_library library kernel)
set(uses_history history)
set(uses_import import library kernel)
set(uses_ui ui)
set(uses_board board ui library kernel)
set(uses_browser browser ui history library kernel)
set(uses_practice practice board browser ui history library kernel)
set(uses_app app ${below_app})
set(uses_tools tools ${below_app})
set(uses_bench bench tools ${below_app})
set(uses_fuzz fuzz tools ${below_app})
# The exceptions, by path prefix: the folders they may use besides their own folder's.
set(extra_prefixes "tools/shots/" "app/tests/")
set(extra_tools/shots/ app)
set(extra_app/tests/ tools)

# Which folder owns each header, by file name (the build finds headers by name alone).
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    if(DEFINED owner_${name})
      message(FATAL_ERROR "${name} is in ${owner_${name}} and in ${folder}: header names must be unique")
    endif()
    set(owner_${name} ${folder})
  endforeach()
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    set(allowed ${uses_${folder}})
    foreach(prefix IN LISTS extra_prefixes)
      string(FIND "${source}" "${prefix}" at)
      if(at EQUAL 0)
        list(APPEND allowed ${extra_${prefix}})
      endif()
    endforeach()
    file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        get_filename_component(name "${CMAKE_MATCH_1}" NAME)
        if(DEFINED owner_${name} AND NOT owner_${name} IN_LIST allowed)
          string(APPEND faults "${source}: includes ${name} of ${owner_${name}}/\n")
        endif()
      elseif(folder STREQUAL "kernel" OR folder STREQUAL "library")
        if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9_/]*)")
          string(APPEND faults "${source}: includes the Qt header ${CMAKE_MATCH_1}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run against the layers:\n${faults}")
endif()
message(STATUS "The layers hold.")
