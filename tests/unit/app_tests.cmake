# Unit tests of src/app. Included from tests/CMakeLists.txt; needs the target nvt_app.
add_executable(app_text_helpers_test ${CMAKE_CURRENT_LIST_DIR}/app_text_helpers_test.cpp)
target_link_libraries(app_text_helpers_test PRIVATE nvt_app GTest::gtest_main)
# The marker file test sets the data root it needs itself.
gtest_discover_tests(app_text_helpers_test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)

foreach(name app_catalogue_test app_settings_files_test app_program_test views_result_names_test)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE nvt_app GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endforeach()
