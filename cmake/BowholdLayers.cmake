# Helpers that let the build keep the layers: app -> content -> game -> engine.
#
# Every target sees a folder only through an include root of its own, a directory in the build
# tree that holds nothing but a link to that folder. A target's root goes to the targets that link
# it, so a layer reaches the layers under it and nothing above: an engine file that includes a
# game header does not compile. Sources are found by folder, so a new file or subfolder needs no
# edit here.

# All .cpp files under the source folders `dir...` (recursively), into `out`.
function(bowhold_sources out)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${files})
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives `target` (with the usage `scope`: PUBLIC, PRIVATE or INTERFACE) an include root named
# `root` that exposes each source folder `dir...` under its own path, so that
# #include "dir/Header.h" keeps working for exactly those folders.
function(bowhold_include_root target scope root)
  set(base "${CMAKE_BINARY_DIR}/include/${root}")
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent "${base}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(REMOVE "${base}/${dir}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${base}/${dir}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${base}")
endfunction()

# A static library of every .cpp under `dir`, exposing `dir` to itself and to what links it.
# A folder without sources yet becomes an interface library, so headers alone work too.
function(bowhold_folder_library target dir)
  bowhold_sources(src ${dir})
  if(src)
    add_library(${target} STATIC ${src})
    bowhold_include_root(${target} PUBLIC ${target} ${dir})
  else()
    add_library(${target} INTERFACE)
    bowhold_include_root(${target} INTERFACE ${target} ${dir})
  endif()
endfunction()

# Links `target` to `libs`, whichever kind of library `target` is.
function(bowhold_link target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()

# Standard headers nearly every file includes, parsed once per target instead of once per file;
# `extra` adds more (the test frameworks for the test binaries). Off with -DBOWHOLD_PCH=OFF.
function(bowhold_precompile target)
  if(NOT BOWHOLD_PCH)
    return()
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <variant> <vector> ${ARGN})
endfunction()
