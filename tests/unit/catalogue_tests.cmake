# Unit tests of src/preparations (the catalogues): every catalogues_*_test.cpp of this folder.
nvt_glob_tests(nvt_catalogues ${CMAKE_CURRENT_LIST_DIR}/catalogues_*_test.cpp)
