tarolin_add_fuzzer(fuzz_kontur ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_kontur.cpp)
target_link_libraries(fuzz_kontur PRIVATE tarolin_airfoil)
