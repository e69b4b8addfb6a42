tarolin_add_fuzzer(fuzz_airfoil ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_airfoil.cpp)
target_link_libraries(fuzz_airfoil PRIVATE tarolin_airfoil)
