# Gathers a fuzz target's seeds into OUT: the corpus folder's own files (SEEDS)
# and the shipped files of the run folder that the PICKS name, each pick
# "<first>|<glob below the run folder>": with a first of "-" the file is
# copied as it is, otherwise it is written after that one character (the
# data-file targets' choice of reader). Each seed is named by its path below
# the run folder; globs that match nothing (before the content is made) add
# nothing.
file(MAKE_DIRECTORY ${OUT})
file(GLOB own ${SEEDS}/*)
foreach(seed ${own})
  get_filename_component(name ${seed} NAME)
  file(COPY_FILE ${seed} ${OUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
string(REPLACE "," ";" picks "${PICKS}")
foreach(pick ${picks})
  string(REPLACE "|" ";" parts "${pick}")
  list(GET parts 0 first)
  list(GET parts 1 pattern)
  file(GLOB_RECURSE shipped ${RUN_DIR}/${pattern})
  foreach(seed ${shipped})
    file(RELATIVE_PATH name ${RUN_DIR} ${seed})
    string(REGEX REPLACE "[/\\\\ ]" "_" name "${name}")
    if(first STREQUAL "-")
      file(COPY_FILE ${seed} ${OUT}/run_${name} ONLY_IF_DIFFERENT)
    else()
      # Written by a copy of the bytes: text read into CMake loses its CRs.
      file(WRITE ${OUT}/first.tmp "${first}")
      execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${OUT}/first.tmp ${seed}
                      OUTPUT_FILE ${OUT}/run_${first}_${name})
      file(REMOVE ${OUT}/first.tmp)
    endif()
  endforeach()
endforeach()
