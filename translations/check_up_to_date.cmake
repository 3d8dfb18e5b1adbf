# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Gathers the program's texts into a copy of each .ts file, as the
# update_translations target does, and fails when that changes the copy: a
# text of the program missing from the file (new or changed in the
# sources), or one the program no longer has.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_up_to_date.cmake
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "No .ts files in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed "")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
  execute_process(
    COMMAND ${LUPDATE} ${SOURCE_DIR}/src -ts ${WORK_DIR}/${name} -no-obsolete -locations none
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ ${ts} before)
  file(READ ${WORK_DIR}/${name} after)
  if(NOT before STREQUAL after)
    list(APPEND failed ${name})
    message("${name} is not up to date:\n${output}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Run `cmake --build build --target update_translations` and translate: ${failed}")
endif()
