# The engine's tests, for both builds: those that mean something on every
# system, then those of one system's file calls.
set(engine_test_sources
  check/valid_records.cpp
  merge/documents_in_origin_test.cpp
  merge/hash_sort_test.cpp
  merge/ordered_merge_check_test.cpp
  merge/ordered_sections_test.cpp
  merge/pair_guard_test.cpp
  merge/record51_removal_test.cpp
  merge/run_control_test.cpp
  merge/special_sections_test.cpp
  merge/utf8_mark_test.cpp
  merge/verbatim_copy_test.cpp
  records/failure_text_test.cpp
  records/key_columns_test.cpp
  records/large_memory_test.cpp
  records/layout_test.cpp
  records/line_break_search_test.cpp
  records/people_numbers_test.cpp
  records/line_reader_test.cpp
  records/line_run_copier_test.cpp
  records/line_writer_test.cpp
  records/order_key_test.cpp
  records/record_lines_test.cpp
  records/text_encoding_test.cpp
  records/text_primitives_test.cpp
  records/totals_record_test.cpp
)
if(WIN32)
  list(APPEND engine_test_sources
    windows/output_file_windows_test.cpp
    windows/windows_path_test.cpp)
else()
  list(APPEND engine_test_sources
    merge/input_changed_test.cpp
    merge/merge_failures_test.cpp
    merge/merge_run_test.cpp
    records/output_file_test.cpp)
endif()
