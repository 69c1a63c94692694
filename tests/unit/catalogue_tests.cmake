# Unit tests of src/preparations (the catalogues): every catalogues_*_test.cpp of this folder.
file(GLOB NVT_CATALOGUE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/catalogues_*_test.cpp)
foreach(source ${NVT_CATALOGUE_TESTS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE nvt_catalogues GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endforeach()
