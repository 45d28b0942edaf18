# tv_layer(<folder> [LIBS <external targets...>])
# Makes the library target tv_<folder> from every source in src/<folder>, linked to the libraries of
# the folders it uses (cmake/Layers.cmake).
# A folder without sources yet is an interface target so that the chain stays whole.
function(tv_layer folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target tv_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(dep ${TV_USES_${folder}})
      target_link_libraries(${target} PUBLIC tv_${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    foreach(dep ${TV_USES_${folder}})
      target_link_libraries(${target} INTERFACE tv_${dep})
    endforeach()
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# tv_test_suite(<folder> <library target>): one GoogleTest program per tests/<folder>.
function(tv_test_suite folder lib)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${lib} tv_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "TV_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()
