# The Windows build's tests, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR),
# besides the engine's: the checker, the repair, and the command-line
# program itself.

# The checker: plain C++, the same tables as on Linux.
include(check/test_sources.cmake)
add_executable(check_tests ${check_test_sources})
target_include_directories(check_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(check_tests PRIVATE calvetor_check calvetor_merge GTest::gtest GTest::gtest_main)
gtest_discover_tests(check_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)

# The repair: the same tables as on Linux.
include(repair/test_sources.cmake)
add_executable(repair_tests ${repair_test_sources})
target_include_directories(repair_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(repair_tests PRIVATE calvetor_test_hooks calvetor_repair
                      GTest::gtest GTest::gtest_main)
gtest_discover_tests(repair_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)

add_executable(cli_tests
  cli/windows_cli_test.cpp
  cli/check_folder_test.cpp
  check/valid_records.cpp
  support/temp_dir.cpp
  support/run_program_win32.cpp
)
target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(cli_tests PRIVATE calvetor_records GTest::gtest GTest::gtest_main
                      nlohmann_json::nlohmann_json)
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
  win32/main_window_menu_test.cpp
  win32/month_window_test.cpp
  win32/main_window_runs_test.cpp
  win32/destination_test.cpp
  win32/dialog_folders_test.cpp
  win32/main_window_long_run_test.cpp
  win32/single_instance_test.cpp
  win32/message_boxes_test.cpp
  win32/report_files.cpp
  win32/report_window_test.cpp
  win32/report_ways_test.cpp
  win32/report_picture_test.cpp
  win32/window_picture.cpp
  check/valid_records.cpp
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
