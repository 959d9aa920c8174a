# Build helpers shared by every folder.

# Unity builds: a library's or test program's .cpp files are compiled in
# groups, each group as one translation unit that includes its files, so the
# headers they share are read and instantiated once per group instead of once
# per file. A file's group follows from its own path alone (a hash of it), so
# adding or removing a file never moves the others: two files either always
# share a unit or never do. Names at file scope (anonymous namespaces, static
# functions, file constants, using-directives) are then seen by the files after
# them in the unit: a name given twice stops the build with "redefinition of"
# at one file and "previous definition is here" at the other, or with "call to
# ... is ambiguous" listing both; give the file's own helper a name of its own.
# Configure with -DOVX_UNITY=OFF to build every file on its own.
option(OVX_UNITY "Compile each target's sources in a few large units" ON)

# ovx_unity_groups(<target> <units>)
# Spreads the target's .cpp files over <units> units by a hash of their path
# (some units may get no file).
function(ovx_unity_groups target units)
  if(NOT OVX_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${folder})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    string(MD5 hash ${rel})
    string(SUBSTRING ${hash} 0 7 hex)
    math(EXPR group "0x${hex} % ${units}")
    set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the files a unit includes for headers, and then warns of every
  # class that derives from one in an anonymous namespace (a test fixture).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Precompiled headers: the standard library headers most files include (and
# GoogleTest's for the test programs) are parsed once per group of targets
# that are compiled alike, and each unit of the group loads the result. A
# group's first target makes the header; the others reuse it, so they must
# share its compile flags and definitions. Configure with -DOVX_PCH=OFF to
# parse them in every unit.
option(OVX_PCH "Precompile the common standard library and GoogleTest headers" ON)
set(OVX_PCH_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <cstring>
    <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <string_view> <unordered_map> <utility> <vector>)

# ovx_shared_pch(<target> <group> [<extra headers...>])
# Compiles the target with the group's precompiled headers: the standard set
# and the extra headers the group's first target names. The targets of the
# "plain" group, the interface layers and tools that no fuzz target links,
# also take OVX_INTERFACE_OPTIONS: a group's targets share their headers'
# compile options.
function(ovx_shared_pch target group)
  if(group STREQUAL "plain" AND OVX_INTERFACE_OPTIONS)
    target_compile_options(${target} PRIVATE ${OVX_INTERFACE_OPTIONS})
  endif()
  if(NOT OVX_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY OVX_PCH_FIRST_${group})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${OVX_PCH_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY OVX_PCH_FIRST_${group} ${target})
  endif()
endfunction()

# ovx_fuzz_hooks(<target>)
# With OVX_FUZZ, compiles the target with libFuzzer's coverage hooks only
# (OVX_FUZZ_HOOKS): the test programs keep their own main, and the fuzz
# targets' program adds libFuzzer's at link time, so one set of library
# objects serves both. Only the code the fuzz targets reach needs the hooks;
# the tests' own code and the programs go without.
function(ovx_fuzz_hooks target)
  if(OVX_FUZZ)
    target_compile_options(${target} PRIVATE ${OVX_FUZZ_HOOKS})
  endif()
endfunction()

# ovx_unchecked_tool(<target>)
# A build tool or test instrument that links none of the game's layers
# (the sound generator, the sessions' screenshot program): optimised, and in
# the test build without the sanitizers, whose start-up, slower code and
# leak check at the end cost it more than its own work. The game code it
# compiles in is checked in the game's own programs.
function(ovx_unchecked_tool target)
  target_compile_options(${target} PRIVATE -O2)
  if(OVX_SANITIZE OR OVX_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    get_target_property(link_options ${target} LINK_OPTIONS)
    list(REMOVE_ITEM link_options -fsanitize=address,undefined)
    set_target_properties(${target} PROPERTIES LINK_OPTIONS "${link_options}")
  endif()
endfunction()

# ovx_add_layer(<name> [FUZZED] DIRS <folders...> LIBS <libs...> [UNITS <n>])
# One static library from every .cpp of the given source folders; with UNITS,
# compiled in <n> unity units; FUZZED where a fuzz target links it (it gets
# the coverage hooks). A layer without sources yet is left out; nothing may
# link it until it has one.
function(ovx_add_layer name)
  cmake_parse_arguments(A "FUZZED" "UNITS" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  if(A_FUZZED)
    ovx_fuzz_hooks(${name})
  endif()
  if(A_UNITS)
    ovx_unity_groups(${name} ${A_UNITS})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(lib ${A_LIBS})
    if(TARGET ${lib} OR NOT lib MATCHES "^ovx_")
      target_link_libraries(${name} PUBLIC ${lib})
    endif()
  endforeach()
  if(A_FUZZED)
    ovx_shared_pch(${name} fuzzed)
  else()
    ovx_shared_pch(${name} plain)
  endif()
endfunction()

# ovx_check_no_includes(DIRS <folders...> FORBIDDEN <folders...>)
# Stops the configuration when a source of the given folders includes a
# header of a forbidden (higher) folder.
function(ovx_check_no_includes)
  cmake_parse_arguments(A "" "" "DIRS;FORBIDDEN" ${ARGN})
  set(pattern "#include[ \t]*\"(")
  list(JOIN A_FORBIDDEN "|" forbidden)
  string(APPEND pattern "${forbidden})/")
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(src ${found})
      file(STRINGS ${src} hits REGEX "${pattern}")
      if(hits)
        message(FATAL_ERROR "${src} includes a higher layer: ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()

# ovx_test_compile_options(<target>)
# How the tests' own code is compiled: without optimisation (the model they
# drive keeps the build's level), as their long tables of checks then build
# in about half the time, and without the sanitizers' checks, which were two
# fifths of their build: the layers they drive keep both sanitizers, and the
# program runs with AddressSanitizer's allocator and its checked copies and
# compares.
function(ovx_test_compile_options target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE OVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE -O0)
  if(OVX_SANITIZE OR OVX_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# ovx_add_test_folder(<folder> LABEL <label> LIBS <libs...> [UNITS <n>] [NO_PCH]
#                     [OWN_FOLDER])
# One GoogleTest program from every .cpp of tests/<folder>/, compiled in one
# unity unit, or <n> for a large folder (the test files share GoogleTest's
# and the fixtures' large headers, and unoptimised code repeats every inline
# function it uses in each unit), registered with ctest as one test under the
# label. The programs share one set of precompiled headers (the test_headers
# target's, which tests/CMakeLists.txt makes first); NO_PCH where a
# program's libraries bring other definitions than the game's layers. Its
# code finds the run folder in OVX_RUN_DIR: with OWN_FOLDER, where the
# program starts the game model or runs the game, a program folder of its
# own (run_<folder> beside the run folder, made by the test
# test_<folder>_folder before it runs), with settings and data folders of
# its own in it, so that such programs run side by side.
function(ovx_add_test_folder folder)
  cmake_parse_arguments(A "NO_PCH;OWN_FOLDER" "LABEL;UNITS" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  if(NOT A_UNITS)
    set(A_UNITS 1)
  endif()
  ovx_unity_groups(${exe} ${A_UNITS})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  ovx_test_compile_options(${exe})
  set(run_folder ${OVX_RUN_DIR})
  if(A_OWN_FOLDER)
    set(run_folder ${CMAKE_BINARY_DIR}/run_${folder})
  endif()
  target_compile_definitions(${exe} PRIVATE OVX_RUN_DIR="${run_folder}")
  if(NOT A_NO_PCH)
    ovx_shared_pch(${exe} tests <gtest/gtest.h>)
  endif()
  set(libs)
  foreach(lib ${A_LIBS})
    if(TARGET ${lib} OR NOT lib MATCHES "^ovx_")
      list(APPEND libs ${lib})
    endif()
  endforeach()
  target_link_libraries(${exe} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  # The linker keeps the first copy it meets of each inline function that
  # several objects hold, and the tests' unoptimised objects come first: the
  # game's layers would then run the tests' copies of the standard library's
  # string and container members. The layers the program links are read in
  # whole ahead of its own objects, so that their optimised copies serve.
  set(layers)
  foreach(lib ${libs})
    if(TARGET ${lib})
      get_target_property(kind ${lib} TYPE)
      if(kind STREQUAL "STATIC_LIBRARY")
        list(APPEND layers $<TARGET_FILE:${lib}>)
      endif()
    endif()
  endforeach()
  if(layers)
    list(JOIN layers " " layers)
    target_link_options(${exe} PRIVATE "SHELL:-Wl,--whole-archive ${layers} -Wl,--no-whole-archive")
  endif()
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
  # data files it loads once. A single test runs with --gtest_filter. Each
  # program has a virtual X server of its own for the windows it opens.
  add_test(NAME ${exe} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/own_x_server.sh
    $<TARGET_FILE:${exe}> --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${exe} PROPERTIES LABELS ${A_LABEL})
  if(A_OWN_FOLDER)
    ovx_add_program_folder(${exe}_folder ${run_folder})
    ovx_use_program_folder(${exe} ${exe}_folder ${run_folder})
  endif()
endfunction()

# ovx_add_program_folder(<name> <folder>)
# The test <name> makes the program folder from the run folder
# (tests/support/program_folder.sh) before the tests that use it run. It
# runs alone, as the first tests to start do, so that the tests that run
# alone (the next to start) find nothing else running.
function(ovx_add_program_folder name folder)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/program_folder.sh
           ${OVX_RUN_DIR} ${folder})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name} RUN_SERIAL TRUE)
endfunction()

# ovx_add_test_sessions(<folder> <filter>)
# The tests of test_<folder> that the GoogleTest filter names, its sessions
# driving windows by real input, as a test of their own,
# test_<folder>_sessions, on an X server of its own over the program's
# folder (OWN_FOLDER); the program's own test runs the rest.
function(ovx_add_test_sessions folder filter)
  set(exe test_${folder})
  set_property(TEST ${exe} APPEND PROPERTY ENVIRONMENT GTEST_FILTER=-${filter})
  add_test(NAME ${exe}_sessions
           COMMAND ${CMAKE_SOURCE_DIR}/tests/support/own_x_server.sh $<TARGET_FILE:${exe}>
                   --gtest_brief=1 --gtest_filter=${filter}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${exe}_sessions PROPERTIES LABELS ${folder})
  ovx_use_program_folder(${exe}_sessions ${exe}_folder ${CMAKE_BINARY_DIR}/run_${folder})
endfunction()

# ovx_use_program_folder(<test> <name> <folder>)
# The test runs once the program folder the test <name> makes is there, with
# the folder's own settings and data folders.
function(ovx_use_program_folder test name folder)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${name})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    XDG_CONFIG_HOME=${folder}/settings XDG_DATA_HOME=${folder}/share)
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

# ovx_add_interface_pictures()
# Draws the interface's pictures (button sheets, icons, picture sets, flags,
# every empire's flag set, race picture and ship-set sheet) into the run
# folder with tools/make_interface_pictures.py. It runs after every content
# copy, whose shipped empire pictures it rewrites with the same bytes.
function(ovx_add_interface_pictures)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(tools ${CMAKE_SOURCE_DIR}/tools)
  set(stamp ${CMAKE_BINARY_DIR}/pictures.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${tools}/make_interface_pictures.py ${OVX_RUN_DIR}
            ${CMAKE_SOURCE_DIR}/content
    COMMAND Python3::Interpreter ${tools}/make_startup_pictures.py ${OVX_RUN_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tools}/make_interface_pictures.py ${tools}/make_startup_pictures.py
            ${tools}/make_empire_pictures.py ${tools}/make_dialog_pictures.py
            ${tools}/make_diplomacy_pictures.py
            ${tools}/make_window_pictures.py ${tools}/make_menu_pictures.py
            ${tools}/make_panel_pictures.py ${tools}/make_player_setup_pictures.py
            ${tools}/make_game_setup_pictures.py
            ${tools}/make_report_bottom_pictures.py ${tools}/make_report_pictures.py
            ${tools}/pixel_canvas.py ${tools}/pictograms.py ${tools}/empire_table.py
            ${tools}/empire_folders.tsv ${CMAKE_SOURCE_DIR}/content/data/VehicleSizes.txt
            ${CMAKE_BINARY_DIR}/content.stamp
    COMMENT "Drawing the interface pictures")
  add_custom_target(ovx_pictures ALL DEPENDS ${stamp})
  add_dependencies(ovx_pictures ovx_content)
endfunction()
