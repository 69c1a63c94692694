# Unit tests of the subsystems in nvt_app: every clients_*_test.cpp and detection_*_test.cpp here.
nvt_glob_tests(nvt_app ${CMAKE_CURRENT_LIST_DIR}/clients_*_test.cpp ${CMAKE_CURRENT_LIST_DIR}/detection_*_test.cpp)
