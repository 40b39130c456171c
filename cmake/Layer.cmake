# A layer is one static library made of every source below its folder.
function(zt_add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A test binary made of every test source below a folder of tests/.
function(zt_add_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} zt_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # The whole program once more, every test after the other in one process: a test that leaves state
  # behind (a listener on a static event, a pointer into a fixture that is gone) fails here, where each
  # test alone in its own process passes. The longest test of the run, so CTest starts it first and the
  # others run beside it.
  set(whole_timeout 1800)
  if(ZT_SANITIZE)
    set(whole_timeout 3600)
  endif()
  add_test(NAME WholeProgram.${name} COMMAND ${name})
  set_tests_properties(WholeProgram.${name} PROPERTIES COST 100000 TIMEOUT ${whole_timeout})
endfunction()
