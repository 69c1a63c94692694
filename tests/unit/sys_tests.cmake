# Unit tests of src/sys. Included from tests/CMakeLists.txt; needs the target nvt_sys.
# The public unicode.org code page 1250 table, checked against the compiled-in one.
set(NVT_CP1250_TABLE "${CMAKE_CURRENT_LIST_DIR}/../data/CP1250.TXT"
    CACHE FILEPATH "Path of the unicode.org CP1250.TXT table for the code page test")
get_filename_component(NVT_CP1250_TABLE_ABS "${NVT_CP1250_TABLE}" ABSOLUTE)

file(GLOB NVT_SYS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sys_*.cpp)
add_executable(sys_tests ${NVT_SYS_TEST_SOURCES})
target_link_libraries(sys_tests PRIVATE nvt_sys GTest::gtest_main)
target_compile_definitions(sys_tests PRIVATE NVT_CP1250_TABLE="${NVT_CP1250_TABLE_ABS}")
# The tests set the code page, date format, time zone and data root they need themselves.
gtest_discover_tests(sys_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
