# Build helpers shared by every folder.

# ovx_add_layer(<name> DIRS <folders...> LIBS <libs...>)
# One static library from every .cpp of the given source folders. A layer
# without sources yet is left out; nothing may link it until it has one.
function(ovx_add_layer name)
  cmake_parse_arguments(A "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(lib ${A_LIBS})
    if(TARGET ${lib} OR NOT lib MATCHES "^ovx_")
      target_link_libraries(${name} PUBLIC ${lib})
    endif()
  endforeach()
endfunction()

# ovx_add_test_folder(<folder> LABEL <label> LIBS <libs...>)
# One GoogleTest program from every .cpp of tests/<folder>/, registered with
# ctest as one test under the label.
function(ovx_add_test_folder folder)
  cmake_parse_arguments(A "" "LABEL" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${exe} PRIVATE
    OVX_RUN_DIR="${OVX_RUN_DIR}" OVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The tests' own code is compiled without optimisation (the model they drive
  # keeps the build's level): their long tables of checks then build in about
  # half the time.
  target_compile_options(${exe} PRIVATE -O0)
  set(libs)
  foreach(lib ${A_LIBS})
    if(TARGET ${lib} OR NOT lib MATCHES "^ovx_")
      list(APPEND libs ${lib})
    endif()
  endforeach()
  target_link_libraries(${exe} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  if(TARGET ovx_content)
    add_dependencies(${exe} ovx_content)
  endif()
  if(TARGET ovx_design_sets)
    add_dependencies(${exe} ovx_design_sets)
  endif()
  if(NOT A_LABEL)
    set(A_LABEL ${folder})
  endif()
  # One process runs the whole program: the tests share its start-up and the
  # data files it loads once. A single test runs with --gtest_filter.
  add_test(NAME ${exe} COMMAND ${exe} --gtest_brief=1
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${exe} PROPERTIES LABELS ${A_LABEL})
endfunction()

# ovx_add_content(<folder>)
# Copies the content tree into the run folder whenever a file of it changes.
function(ovx_add_content folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  set(stamp ${CMAKE_BINARY_DIR}/content.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/${folder} ${OVX_RUN_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Copying the content tree into the run folder")
  add_custom_target(ovx_content ALL DEPENDS ${stamp})
endfunction()

# ovx_add_fonts()
# Copies the free fonts the game ships (Debian's fonts-dejavu-core and
# fonts-liberation2) into the run folder's fonts folder; the content copy
# waits for them, so everything that needs the content has its fonts too.
function(ovx_add_fonts)
  set(dejavu /usr/share/fonts/truetype/dejavu)
  set(liberation /usr/share/fonts/truetype/liberation2)
  set(fonts
    ${dejavu}/DejaVuSans.ttf ${dejavu}/DejaVuSans-Bold.ttf
    ${dejavu}/DejaVuSansMono.ttf ${dejavu}/DejaVuSansMono-Bold.ttf
    ${dejavu}/DejaVuSerif.ttf ${dejavu}/DejaVuSerif-Bold.ttf
    ${liberation}/LiberationSans-Regular.ttf ${liberation}/LiberationSans-Bold.ttf
    ${liberation}/LiberationSans-Italic.ttf ${liberation}/LiberationSans-BoldItalic.ttf
    ${liberation}/LiberationSerif-Regular.ttf ${liberation}/LiberationSerif-Bold.ttf
    ${liberation}/LiberationMono-Regular.ttf ${liberation}/LiberationMono-Bold.ttf)
  set(copied)
  foreach(font ${fonts})
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "Missing font ${font}: run tools/install-deps.sh")
    endif()
    get_filename_component(name ${font} NAME)
    add_custom_command(OUTPUT ${OVX_RUN_DIR}/fonts/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${OVX_RUN_DIR}/fonts
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${OVX_RUN_DIR}/fonts/${name}
      DEPENDS ${font})
    list(APPEND copied ${OVX_RUN_DIR}/fonts/${name})
  endforeach()
  add_custom_target(ovx_fonts ALL DEPENDS ${copied})
  add_dependencies(ovx_content ovx_fonts)
endfunction()
