# wb_library(name SOURCES ... DEPS ...): a static library of one layer.
function(wb_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# wb_test(name SOURCES ... DEPS ... [QT]): a GoogleTest executable run by CTest.
# QT tests are built only in the unsanitized tree (the browser engine does not
# run under the sanitizers); every other test is built in both trees.
function(wb_test name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(A_QT AND SANITIZE)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    WB_SOURCE_DIR="${CMAKE_SOURCE_DIR}" WB_DIST_DIR="${WB_DIST_DIR}")
  if(A_QT)
    set(labels qt)
  else()
    set(labels headless)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${labels} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
