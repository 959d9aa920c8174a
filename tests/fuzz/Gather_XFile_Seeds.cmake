# Gathers the model reader's seeds into OUT: the corpus folder's own files
# and every .x file under the run folder (none before the models are made),
# each named by its path below the run folder.
file(MAKE_DIRECTORY ${OUT})
file(GLOB own ${SEEDS}/*)
foreach(seed ${own})
  get_filename_component(name ${seed} NAME)
  file(COPY_FILE ${seed} ${OUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(GLOB_RECURSE shipped ${RUN_DIR}/*.x)
foreach(seed ${shipped})
  file(RELATIVE_PATH name ${RUN_DIR} ${seed})
  string(REGEX REPLACE "[/\\\\]" "_" name "${name}")
  file(COPY_FILE ${seed} ${OUT}/run_${name} ONLY_IF_DIFFERENT)
endforeach()
