# dvk_test(NAME sources... LIBS libs...) adds a GoogleTest executable and registers it with CTest.
function(dvk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} dvk_test_context GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE DVK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Each test program keeps its local store in a folder of its own, so test
  # programs run side by side never read each other's keys (nor the player's);
  # a program run of a test moves it into its own fresh folder.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "DVK_SOURCE_DIR=${PROJECT_SOURCE_DIR};TZ=UTC;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name}")
endfunction()

# A libFuzzer target (clang, -DDVK_FUZZ=ON): the fuzzer and the sources it
# checks, compiled together with the fuzzer's and the sanitizers'
# instrumentation, seeing the sources' headers.
function(dvk_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
