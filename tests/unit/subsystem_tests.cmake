# Unit tests of the subsystems in nvt_app: every clients_*_test.cpp and detection_*_test.cpp here.
file(GLOB NVT_SUBSYSTEM_TESTS CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/clients_*_test.cpp ${CMAKE_CURRENT_LIST_DIR}/detection_*_test.cpp)
foreach(source ${NVT_SUBSYSTEM_TESTS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE nvt_app GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endforeach()
