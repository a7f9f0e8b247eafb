# Shared helpers for the project's CMake files.

# boravia_add_test(NAME <name> LABEL unit|scene|e2e SOURCES <files...> LIBS <targets...>)
# Builds one GoogleTest executable and registers its tests with CTest under the label.
function(boravia_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # The environment comes through "cmake -E env" as the test launcher: a list given as the
  # ENVIRONMENT property loses all but its first entry on its way through gtest_discover_tests.
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;BORAVIA_SOURCE_DIR=${PROJECT_SOURCE_DIR};BORAVIA_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# boravia_area(<target>)
# Makes <target> the library of the current source folder (an area such as core or banks) and
# exposes the folder's headers as "<area>/X.h" to the targets that link it, and to no one else:
# an include that crosses areas compiles only where the dependency is declared, so the build
# itself refuses one that points the wrong way.
function(boravia_area target)
  get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${area})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${area} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
