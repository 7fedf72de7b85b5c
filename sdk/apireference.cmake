# The test api_reference: the grating library's headers document everything
# they declare (Doxygen fails on anything undocumented), and the reference
# of both libraries is written with pages for the entry points, CorvaneGrating
# and the toolkit's classes, the latter described by their headers' comments.
execute_process(COMMAND ${DOXYGEN} Doxyfile-check WORKING_DIRECTORY ${BINARY_DIR}
  RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR warnings)
  message(FATAL_ERROR "The grating library's headers leave things undocumented:\n${warnings}")
endif()

file(REMOVE_RECURSE ${BINARY_DIR}/api-docs)
execute_process(COMMAND ${DOXYGEN} Doxyfile WORKING_DIRECTORY ${BINARY_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Doxygen could not write the API reference")
endif()
set(html ${BINARY_DIR}/api-docs/html)
foreach(page_and_text
    "corvane_8h.html|DllCanUnloadNow"
    "classCorvaneGrating.html|errorString"
    "classforms_1_1ScrollBar.html|Min"
    "classforms_1_1ClassFactory.html|CreateInstance"
    "component_8h.html|In-process components")
  string(REPLACE "|" ";" pair "${page_and_text}")
  list(GET pair 0 page)
  list(GET pair 1 text)
  if(NOT EXISTS ${html}/${page})
    message(FATAL_ERROR "The API reference has no page ${page}")
  endif()
  file(READ ${html}/${page} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The API reference's ${page} does not mention ${text}")
  endif()
endforeach()
message(STATUS "API reference written to ${html}")
