# Sources are gathered by folder so that new files need no edit here.
#
# The headless core is every file under src/model, src/midi/protocol,
# src/sequencer/model and any folder named "core"; it may use Qt Core only.
# src/midi/ports is the port layer. Everything else under src/ is the
# window layer, except src/app/main.cpp which is the executable.

function(zv_collect_sources out_core out_ports out_gui)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  set(core "")
  set(ports "")
  set(gui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${f}")
    if(rel STREQUAL "app/main.cpp")
      continue()
    elseif(rel MATCHES "^(model|midi/protocol|sequencer/model)/" OR rel MATCHES "(^|/)core/")
      list(APPEND core "${f}")
    elseif(rel MATCHES "^midi/ports/")
      list(APPEND ports "${f}")
    else()
      list(APPEND gui "${f}")
    endif()
  endforeach()
  set(${out_core} "${core}" PARENT_SCOPE)
  set(${out_ports} "${ports}" PARENT_SCOPE)
  set(${out_gui} "${gui}" PARENT_SCOPE)
endfunction()

# A library that may be empty while its layer is still being written.
function(zv_layer_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES "${PROJECT_SOURCE_DIR}/cmake/layer_anchor.cpp")
  endif()
  if(ZEVIVAV6_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
