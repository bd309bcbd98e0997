# The dependency check: every file under src/ includes, and every library
# links, only its own layer and the layers below it.
#
#   cmake -DSOURCE_DIR=<repo> -P scripts/checks/layers.cmake
#
# Layers, lowest first: runtime; the foundation utilities, the local store
# and the service ports; the model; the protocol; the commands, which send
# through a port (and name the quests' task actions); the quest manager over
# the commands; the home-map control with the command batcher; the views
# and the program (everything else in src/game). The protocol never sees the
# game. Beside the model stand the asset loader and sound (with the sound ids,
# text and icon helpers of the utilities), which see only the runtime, the
# utilities, the local store and the ports, and the iso engine (with the
# bitmap drawing of utils/), which sees those and the model; the commands may
# start sounds, the control and the views use both. The grid point of the
# engine is a plain value below the model.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "layers: pass -DSOURCE_DIR=<the repository>")
endif()

# The layer of a path relative to src/ (a file, or an include target).
function(layer_of path out)
  if(path MATCHES "^runtime/")
    set(l runtime)
  elseif(path MATCHES "^iso/GridPoint\\.h$")
    set(l util)
  elseif(path MATCHES "^game/util/(sound|text|icons)/")
    set(l loader)
  elseif(path MATCHES "^game/util/")
    set(l util)
  elseif(path MATCHES "^so/")
    set(l store)
  elseif(path MATCHES "^game/services/")
    set(l services)
  elseif(path MATCHES "^game/model/")
    set(l model)
  elseif(path MATCHES "^proxy/")
    set(l protocol)
  elseif(path MATCHES "^game/business/")
    set(l commands)
  elseif(path MATCHES "^game/quest/")
    set(l quest)
  elseif(path MATCHES "^game/control/")
    set(l control)
  elseif(path MATCHES "^(net|ds|sound)/")
    set(l loader)
  elseif(path MATCHES "^(iso|astar|utils)/")
    set(l engine)
  elseif(path MATCHES "^game/")
    set(l views)
  else()
    set(l "")
  endif()
  set(${out} "${l}" PARENT_SCOPE)
endfunction()

# What each layer may reach.
set(may_runtime runtime)
set(may_util runtime util)
set(may_store runtime store)
set(may_services runtime util services)
set(may_model runtime util store services model)
set(may_protocol runtime protocol)
set(may_loader runtime util store services loader)
set(may_engine runtime util store services model loader engine)
set(may_commands runtime util store services model protocol loader commands)
# The quest manager builds the quest commands and reaches the screens only
# through the ports.
set(may_quest runtime util store services model protocol loader commands quest)
# The home-map control makes the map's views and the views reach back to its
# controllers, so control and views are one layer in both directions.
set(may_control runtime util store services model protocol loader engine commands quest control views)
set(may_views runtime util store services model protocol loader engine commands quest control views)

# The one use of the utilities by the local store: the single-instance
# convention every manager of the game follows.
set(store_may_include game/util/Singleton.h game/util/InstanceScope.h
    game/util/TavroSingletonError.h)

# The commands name the task actions they report, the one file of the quests
# below the quest manager.
set(commands_may_include game/quest/TaskActions.h)

set(faults 0)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/src/*.cpp")
foreach(file IN LISTS sources)
  layer_of("${file}" from)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    layer_of("${target}" to)
    if(to STREQUAL "")
      continue()
    endif()
    if(from STREQUAL "store" AND target IN_LIST store_may_include)
      continue()
    endif()
    if(from STREQUAL "commands" AND target IN_LIST commands_may_include)
      continue()
    endif()
    if(NOT to IN_LIST may_${from})
      message("layers: src/${file} (${from}) includes ${target} (${to}), a layer above")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

# Libraries: the layer of each library is that of its folder; a library may
# link only libraries of the layers it may include.
file(GLOB_RECURSE lists RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*CMakeLists.txt")
set(known_libraries "")
foreach(list_file IN LISTS lists)
  get_filename_component(dir "${list_file}" DIRECTORY)
  file(READ "${SOURCE_DIR}/src/${list_file}" text)
  string(REGEX MATCHALL "add_library\\([ \t\n]*[A-Za-z0-9_]+" adds "${text}")
  foreach(add IN LISTS adds)
    string(REGEX REPLACE "add_library\\([ \t\n]*" "" lib "${add}")
    layer_of("${dir}/" lib_layer)
    set(layer_of_${lib} "${lib_layer}")
    list(APPEND known_libraries ${lib})
  endforeach()
endforeach()
foreach(list_file IN LISTS lists)
  file(READ "${SOURCE_DIR}/src/${list_file}" text)
  string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^target_link_libraries\\([ \t\n]*" "" body "${link}")
    string(REGEX REPLACE "\\)$" "" body "${body}")
    string(REGEX REPLACE "[ \t\n]+" ";" words "${body}")
    list(POP_FRONT words lib)
    if(NOT DEFINED layer_of_${lib} OR layer_of_${lib} STREQUAL "")
      continue()
    endif()
    set(from "${layer_of_${lib}}")
    foreach(dep IN LISTS words)
      if(NOT dep IN_LIST known_libraries)
        continue()
      endif()
      set(to "${layer_of_${dep}}")
      if(from STREQUAL "store" AND dep STREQUAL "dvk_util")
        continue()  # the single-instance convention, as above
      endif()
      if(NOT to IN_LIST may_${from})
        message("layers: ${lib} (${from}) links ${dep} (${to}), a layer above")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "layers: ${faults} upward dependencies")
endif()
message("layers: every include and link points down")
