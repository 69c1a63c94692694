# Tests of the main window's controls and layout. Included from tests/CMakeLists.txt; needs nvt_app.
add_executable(app_main_window_controls_test ${CMAKE_CURRENT_LIST_DIR}/app_main_window_controls_test.cpp)
target_link_libraries(app_main_window_controls_test PRIVATE nvt_app GTest::gtest_main)
gtest_discover_tests(app_main_window_controls_test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
