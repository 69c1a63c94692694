add_executable(ui_tests
  ${CMAKE_CURRENT_LIST_DIR}/ui_controls_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_event_loop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_form_tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp)
target_link_libraries(ui_tests PRIVATE nvt_test_support nvt_driver GTest::gtest_main)
gtest_discover_tests(ui_tests DISCOVERY_TIMEOUT 60)
