# Compiles the target's sources in batches (see ZT_UNITY). A source's batch follows from its path alone:
# the path's hash modulo a power of two near sources / ZT_UNITY_BATCH. A source added or removed leaves
# every other source in its batch, so two helpers of the same name in two sources never meet because a
# third file came; when the library doubles, each batch only splits in two.
function(zt_group_sources name group)
  list(LENGTH ARGN count)
  set(batches 1)
  math(EXPR wanted "(${count} + ${ZT_UNITY_BATCH} / 2) / ${ZT_UNITY_BATCH}")
  while(batches LESS wanted)
    math(EXPR batches "${batches} * 2")
  endwhile()
  foreach(source ${ARGN})
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
    string(MD5 hash "${path}")
    string(SUBSTRING "${hash}" 0 6 prefix)
    math(EXPR batch "0x${prefix} % ${batches}")
    set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES UNITY_GROUP "${group}_${batch}")
  endforeach()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(zt_batch_sources name)
  if(ZT_UNITY)
    get_target_property(sources ${name} SOURCES)
    zt_group_sources(${name} batch ${sources})
  endif()
endfunction()

# The same for a test program, batched folder by folder: the tests of one folder share their fixtures and
# the names they bring in with `using namespace`, which would clash with another folder's.
function(zt_batch_test_sources name)
  if(NOT ZT_UNITY)
    return()
  endif()
  get_target_property(sources ${name} SOURCES)
  set(folders "")
  foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    set(inside ${sources})
    list(FILTER inside INCLUDE REGEX "^${folder}/[^/]+$")
    file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${where}" group)
    zt_group_sources(${name} ${group} ${inside})
  endforeach()
  # A batch includes its sources, so the compiler takes a fixture of an anonymous namespace for one that a
  # header shares with other files, which it is not.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
endfunction()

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
  zt_batch_sources(${name})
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
  zt_batch_test_sources(${name})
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
