# Helpers that keep each folder's CMakeLists.txt to a line or two.

# aerolocution_add_library(<folder> [DEPS <targets or libraries>...] [EXCLUDE <subfolders>...])
# Builds target aerolocution_<folder> from every .cpp in src/<folder>; a folder with
# headers only becomes an INTERFACE library. Includes are written from src/,
# e.g. #include "parser/parser_node.h". EXCLUDE leaves out subfolders that build
# their own library.
function(aerolocution_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  set(target aerolocution_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(excluded ${ARG_EXCLUDE})
    file(GLOB_RECURSE excluded_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/*.c)
    if(excluded_sources)
      list(REMOVE_ITEM sources ${excluded_sources})
    endif()
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# aerolocution_add_test(<name> SOURCES <files>... [LIBS <targets>...])
# One GoogleTest executable, its cases registered with CTest. Tests find their
# fixtures through the AEROLOCUTION_FIXTURES definition.
function(aerolocution_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  # A test program's files are compiled eight to a unit: gtest's, gmock's and the parser's
  # templates are then read and instantiated once per unit, which halves the tests' compile
  # time. Names private to a test file must therefore differ within its program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # gold (binutils') links a test program in a third of the default linker's time.
  target_link_options(${name} PRIVATE -fuse-ld=gold)
  target_compile_definitions(${name} PRIVATE
    AEROLOCUTION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    AEROLOCUTION_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    AEROLOCUTION_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300)
endfunction()
