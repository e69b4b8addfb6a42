tarolin_add_fuzzer(fuzz_report ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_report.cpp)
target_link_libraries(fuzz_report PRIVATE tarolin_report)
