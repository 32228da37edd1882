# One library per src/ folder: every .cpp of the folder, headers included as "<folder>/<Name>.h".
function(lumra_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(code ${sources})
  list(FILTER code INCLUDE REGEX "\\.cpp$")
  if(code)
    add_library(lumra_${name} STATIC ${sources})
    target_include_directories(lumra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lumra_${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose code has not been written yet still gives a target to link against.
    add_library(lumra_${name} INTERFACE)
    target_include_directories(lumra_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lumra_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Every test has LC_ALL fixed to C.UTF-8; tests of numbers and texts run once more under each of
# these locales (skipped where one is not installed; scripts/test generates them).
set(LUMRA_TEST_LOCALES tr_TR.UTF-8 de_DE.UTF-8 zh_CN.UTF-8)

# One test executable per tst_*.cpp in the calling folder; helpers (*.cpp without the tst_ prefix)
# are linked into each of them. LOCALE_RUNS adds the runs under LUMRA_TEST_LOCALES.
function(lumra_tests folder)
  cmake_parse_arguments(ARG "LOCALE_RUNS" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER helpers EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    add_executable(${target} ${test_source} ${helpers})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Test lumra_testsupport)
    target_compile_definitions(${target} PRIVATE
      LUMRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      LUMRA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      LUMRA_BIN_DIR="${LUMRA_BIN_DIR}")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    if(ARG_LOCALE_RUNS)
      foreach(locale ${LUMRA_TEST_LOCALES})
        string(REGEX REPLACE "\\..*" "" locale_tag ${locale})
        add_test(NAME ${target}_${locale_tag}
                 COMMAND ${PROJECT_SOURCE_DIR}/tests/run_in_locale.sh ${locale} $<TARGET_FILE:${target}>)
        set_tests_properties(${target}_${locale_tag} PROPERTIES
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen" SKIP_RETURN_CODE 77)
      endforeach()
    endif()
    if(TARGET catalogue)
      add_dependencies(${target} catalogue)
    endif()
  endforeach()
endfunction()
