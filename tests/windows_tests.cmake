# The Windows build's tests, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR).
# The engine's own tests that do not rest on POSIX calls, the engine's
# Windows file layer, the checker, and the command-line program itself.
add_executable(engine_tests
  records/text_primitives_test.cpp
  records/line_reader_test.cpp
  records/line_writer_test.cpp
  records/line_run_copier_test.cpp
  records/totals_record_test.cpp
  records/failure_text_test.cpp
  merge/special_sections_test.cpp
  merge/pair_guard_test.cpp
  merge/record51_removal_test.cpp
  merge/verbatim_copy_test.cpp
  merge/run_control_test.cpp
  windows/output_file_windows_test.cpp
  windows/windows_path_test.cpp
  check/valid_records.cpp
  support/temp_dir.cpp
)
target_include_directories(engine_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(engine_tests PRIVATE calvetor_engine_hooked GTest::gtest GTest::gtest_main)
gtest_discover_tests(engine_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)

# The checker: plain C++, the same tables as on Linux.
include(check/test_sources.cmake)
add_executable(check_tests ${check_test_sources})
target_include_directories(check_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(check_tests PRIVATE calvetor_check GTest::gtest GTest::gtest_main)
gtest_discover_tests(check_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)

add_executable(cli_tests
  cli/windows_cli_test.cpp
  support/temp_dir.cpp
  support/run_program_win32.cpp
)
target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(cli_tests PRIVATE calvetor_engine GTest::gtest GTest::gtest_main)
target_compile_definitions(cli_tests PRIVATE
  CALVETOR_CLI="$<TARGET_FILE:calvetor-cli>"
  CALVETOR_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
add_dependencies(cli_tests calvetor-cli)
gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)

# The same inputs through this build and the Linux one give the same bytes.
set(CALVETOR_LINUX_CLI "" CACHE FILEPATH "calvetor-cli of a Linux build, to compare with")
if(CALVETOR_LINUX_CLI)
  add_test(NAME SameBytesAsLinux
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/same_bytes_as_linux.sh
                   ${CALVETOR_LINUX_CLI} $<TARGET_FILE:calvetor-cli>
                   ${PROJECT_SOURCE_DIR}/samples)
endif()

# The window, created for real and driven by window messages under Wine and
# a virtual X display. They share one desktop: the focus one takes, another
# would lose, so they run one at a time.
add_executable(win32_window_tests
  win32/window_harness.cpp
  win32/main_window_layout_test.cpp
  win32/main_window_keys_test.cpp
  win32/main_window_runs_test.cpp
  win32/main_window_long_run_test.cpp
  win32/single_instance_test.cpp
  support/temp_dir.cpp
  ${PROJECT_SOURCE_DIR}/src/win32/calvetor.rc
)
target_include_directories(win32_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_BINARY_DIR}/generated ${PROJECT_SOURCE_DIR}/src/win32
  ${PROJECT_SOURCE_DIR}/src/artwork)
target_link_libraries(win32_window_tests PRIVATE calvetor_win32 GTest::gtest
                      GTest::gtest_main)
target_link_options(win32_window_tests PRIVATE -mwindows -mconsole)
target_compile_definitions(win32_window_tests PRIVATE
  CALVETOR_WINDOW_EXE=L"$<TARGET_FILE:calvetor>"
  CALVETOR_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
add_dependencies(win32_window_tests calvetor)
gtest_discover_tests(win32_window_tests DISCOVERY_TIMEOUT 120
  DISCOVERY_MODE PRE_TEST PROPERTIES RESOURCE_LOCK desktop)
