# The repair's tests, for the Linux build and the Windows one alike.
set(repair_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/foreign_file_repair_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mendable_findings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repair_file_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repair_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repair_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/totals_changes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unmended_defect_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valid_file_repair_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows1252_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../check/valid_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_dir.cpp)
