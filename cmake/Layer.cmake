# A layer is one static library made of every source below its folder, less the EXCLUDE folders, which
# are layers of their own.
function(zt_add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded ${layer_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Makes an include of any header below FOLDERS fail to compile in the layer NAME: its sources find, ahead
# of the tree, a header of the same path that stops the compile with a message naming it (in
# build/layers/NAME). The headers are globbed, so one added above is refused as soon as it exists.
function(zt_forbid_includes name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      file(WRITE ${root}/${header} "#error \"${name} must not include ${header}: it belongs to a layer above\"\n")
    endforeach()
  endforeach()
  target_include_directories(${name} BEFORE PRIVATE ${root})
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
