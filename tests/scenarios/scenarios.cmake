# Every folder under tests/scenarios with a script.nvt is a scenario. Folders named toolkit_*
# drive the small test window; all others drive the whole program.
add_executable(nvt-script-demo support/demo_driver_main.cpp)
target_link_libraries(nvt-script-demo PRIVATE nvt_driver nvt_test_support)

file(GLOB NVT_SCENARIO_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*/script.nvt)
foreach(script ${NVT_SCENARIO_SCRIPTS})
  get_filename_component(dir ${script} DIRECTORY)
  get_filename_component(name ${dir} NAME)
  if(name MATCHES "^toolkit_")
    set(driver $<TARGET_FILE:nvt-script-demo>)
  else()
    set(driver $<TARGET_FILE:nvt-script>)
  endif()
  add_test(NAME scenario.${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/run_scenario.sh ${driver} ${dir})
endforeach()
