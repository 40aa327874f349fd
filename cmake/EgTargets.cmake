# How the project's targets are made: the warnings of our own code, and the layers, each a
# target that exposes its own headers and nothing else.
#
# No target has the repository's root on its include path. A layer's headers are reachable as
# "<folder>/<name>.h" only through a forwarding header that eg_expose() writes into a folder
# of that target's own under the build tree; a target's include path holds those folders of
# the targets it links, so an include of a layer it does not link is a build error
# ("No such file or directory"), and so is an include of a header that its layer's list lacks.

# Warnings for the targets we write ourselves; errors only with EG_WERROR (the developer and
# CI presets), never by default, so a packager's compiler with new warnings still builds.
function(eg_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
    if(EG_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()  # GCC, Clang and AppleClang
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(EG_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# eg_expose(<target> <PUBLIC|PRIVATE|INTERFACE> <folder> <file>...)
# Makes each file of <folder> (absolute) includable as "<folder relative to the root>/<file>"
# by the target and, unless PRIVATE, by what links it.
function(eg_expose target scope dir)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(made)
  foreach(f IN LISTS ARGN)
    if(NOT EXISTS ${dir}/${f})
      message(FATAL_ERROR "${folder}/${f} is listed but does not exist")
    endif()
    set(forward ${root}/${folder}/${f})
    # Written only when it changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${forward} CONTENT "#include \"${dir}/${f}\"\n")
    list(APPEND made ${forward})
  endforeach()
  # A file taken off the list must stop resolving: drop the forwarders of the last configure
  # that this one did not write.
  set(manifest ${root}/${folder}/.forwarders)
  if(EXISTS ${manifest})
    file(STRINGS ${manifest} before)
    foreach(old IN LISTS before)
      if(NOT old IN_LIST made)
        file(REMOVE ${old})
      endif()
    endforeach()
  endif()
  string(REPLACE ";" "\n" lines "${made}")
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${lines}\n")
  target_include_directories(${target} ${scope} ${root})
endfunction()

# eg_layer_sources(<target> <file>...)
# The files of the current folder that make the target, one per line; its headers are exposed
# to the target and to what links it.
function(eg_layer_sources target)
  set(headers)
  foreach(f IN LISTS ARGN)
    if(f MATCHES "\\.h$")
      list(APPEND headers ${f})
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
  target_sources(${target} PRIVATE ${files})
  eg_expose(${target} ${scope} ${CMAKE_CURRENT_SOURCE_DIR} ${headers})
endfunction()
