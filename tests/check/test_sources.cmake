# The checker's tests, for the Linux build and the Windows one alike.
set(check_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/field_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foreign_file_check_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_shapes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/last_key_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_values_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_line_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reference_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repeat_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_registration_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/totals_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valid_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verification_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/written_check_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valid_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_dir.cpp)
