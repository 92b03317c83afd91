# Checked-in generated files must be exactly what their tool writes.
#
#   zv_compare_generated(NAME test TOOL target EXPECTED folder GLOB pattern
#                        [ENVIRONMENT var=value...])
#
# registers a test that runs the tool with a fresh folder as its argument and
# then checks that this folder and EXPECTED hold the same files matching the
# pattern, byte for byte. Run as a script (cmake -P) the file does that check.

if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(tool_name "${TOOL}" NAME)
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}")
  execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool_name} failed (${result})")
  endif()
  file(GLOB written RELATIVE "${OUT}" "${OUT}/${GLOB}")
  file(GLOB stored RELATIVE "${EXPECTED}" "${EXPECTED}/${GLOB}")
  if(NOT written STREQUAL stored)
    message(FATAL_ERROR "${EXPECTED} does not hold the files ${tool_name} writes")
  endif()
  foreach(name IN LISTS written)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${EXPECTED}/${name}"
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${EXPECTED}/${name} differs from what ${tool_name} writes")
    endif()
  endforeach()
  return()
endif()

function(zv_compare_generated)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TOOL;EXPECTED;GLOB" "ENVIRONMENT")
  add_test(NAME ${arg_NAME}
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:${arg_TOOL}>
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/generated
      -DEXPECTED=${arg_EXPECTED}
      -DGLOB=${arg_GLOB}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS tools)
  if(arg_ENVIRONMENT)
    set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
