# Makes the pictures a manifest lists with the screenshot tool, or checks
# that the committed ones are what the program draws now.
#
#   cmake -DSCREENSHOT=<tool> -DMANIFEST=<file> -DMODE=write|check -P pictures.cmake
#
# Each line of the manifest: a picture's file name (beside the manifest), a
# tab, and the screenshot tool's arguments after the output file. Lines that
# are empty or start with # are passed over.
cmake_minimum_required(VERSION 3.25)
get_filename_component(folder "${MANIFEST}" DIRECTORY)
file(STRINGS "${MANIFEST}" lines)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(failed "")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(FIND "${line}" "\t" tab)
  if(tab LESS 1)
    message(FATAL_ERROR "${MANIFEST}: no tab after the picture's name in: ${line}")
  endif()
  string(SUBSTRING "${line}" 0 ${tab} name)
  math(EXPR rest "${tab} + 1")
  string(SUBSTRING "${line}" ${rest} -1 arguments)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  if(MODE STREQUAL "check")
    execute_process(COMMAND "${SCREENSHOT}" --check "${folder}/${name}" ${arguments}
                    RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
  else()
    execute_process(COMMAND "${SCREENSHOT}" "${folder}/${name}" ${arguments}
                    RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
  endif()
  if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*(differ|measures|cannot|no |unknown|needs)[^\n]*" reasons "${said}")
    list(APPEND failed "${name}: ${reasons}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " listed)
  if(MODE STREQUAL "check")
    message(FATAL_ERROR "These pictures are not what the program draws now (make them again with the "
                        "pictures' build target):\n  ${listed}")
  endif()
  message(FATAL_ERROR "These pictures could not be made:\n  ${listed}")
endif()
