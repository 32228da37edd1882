# One library per src/ folder: every .cpp of the folder, headers included as "<folder>/<Name>.h".
# A `core/` sub-folder (calculations and rules, no widgets) builds as its own library
# lumra_<name>_core on CORE_DEPS (Qt Core and Sql and the lower libraries); the folder's library
# links it.
function(lumra_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;CORE_DEPS" ${ARGN})
  set(core_dir ${CMAKE_CURRENT_SOURCE_DIR}/core)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "^${core_dir}/")
  set(deps ${ARG_DEPS})
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS ${core_dir}/*.cpp ${core_dir}/*.h)
  if(core_sources)
    lumra_static_or_interface(lumra_${name}_core "${core_sources}" "${ARG_CORE_DEPS}")
    set_target_properties(lumra_${name}_core PROPERTIES AUTOMOC OFF AUTORCC OFF)
    lumra_refuse_gui_links(lumra_${name}_core)
    list(PREPEND deps lumra_${name}_core)
  endif()
  lumra_static_or_interface(lumra_${name} "${sources}" "${deps}")
endfunction()

# Nothing a core library links may bring in Qt Gui or Widgets, however deep.
function(lumra_refuse_gui_links target)
  lumra_find_link(${target} "^Qt6::(Gui|Widgets)" found)
  if(found)
    message(FATAL_ERROR "${target} must not link ${found}")
  endif()
endfunction()

# The first target the target links, however deep, whose name matches the pattern; empty if none.
function(lumra_find_link target pattern result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "${pattern}")
      set(${result} ${current} PARENT_SCOPE)
      return()
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      list(APPEND links ${direct})
    endif()
    foreach(link ${links})
      if(link AND NOT link MATCHES "-NOTFOUND$" AND NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} "" PARENT_SCOPE)
endfunction()

# Qt's headers take most of a file's compile time: every library precompiles the ones its files
# include most, Qt Core's, and Qt Widgets' too where the library links them.
set(LUMRA_CORE_HEADERS <QString> <QList> <QStringList> <QHash> <QMap> <QVariant> <QByteArray>
    <QFileInfo> <QDir>)
set(LUMRA_WIDGET_HEADERS <QWidget> <QPainter> <QVBoxLayout> <QLabel> <QPushButton> <QComboBox> <QLineEdit>
    <QMouseEvent> <QMenu>)
function(lumra_precompile_qt_headers target)
  lumra_find_link(${target} "^Qt6::Widgets$" widgets)
  if(widgets)
    target_precompile_headers(${target} PRIVATE ${LUMRA_CORE_HEADERS} ${LUMRA_WIDGET_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${LUMRA_CORE_HEADERS})
  endif()
endfunction()

# A static library of the sources, or, while a folder has no code yet, an interface target to
# link against.
function(lumra_static_or_interface target sources deps)
  set(code ${sources})
  list(FILTER code INCLUDE REGEX "\\.cpp$")
  if(code)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps})
    lumra_precompile_qt_headers(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()

# Every test has LC_ALL fixed to C.UTF-8; tests of numbers and texts (every core/ test among them)
# run once more under each of these locales (skipped where one is not installed; scripts/test
# generates them). The sanitized build runs them in C.UTF-8 only: a locale changes the numbers and
# texts, which the sanitizers do not watch, and their runs were a third of its tests' time there.
set(LUMRA_TEST_LOCALES tr_TR.UTF-8 de_DE.UTF-8 zh_CN.UTF-8)
if(LUMRA_SANITIZE)
  set(LUMRA_TEST_LOCALES)
endif()

# The sanitized run of CI leaves out the tests that open windows to stay within its time; the
# widget-free core/ tests of those folders and the end-to-end runs of the program stay.
option(LUMRA_WINDOW_TESTS "Build and run the tests that open windows" ON)

# One test executable per tst_*.cpp under the calling folder (its sub-folders mirror src/). The
# folder's other sources (fixtures and builders) are built once into a helper library that every
# test of the folder links. LOCALE_RUNS adds the runs under LUMRA_TEST_LOCALES to every test of the
# folder, which core/ tests always have; WINDOWS marks a folder whose tests outside core/ open windows.
function(lumra_tests folder)
  cmake_parse_arguments(ARG "LOCALE_RUNS;WINDOWS" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(ARG_WINDOWS AND NOT LUMRA_WINDOW_TESTS)
    list(FILTER tests INCLUDE REGEX "/core/tst_[^/]*\\.cpp$")
    if(NOT tests)
      return()
    endif()
  endif()
  file(GLOB_RECURSE helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER helpers EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
  set(helper_code ${helpers})
  list(FILTER helper_code INCLUDE REGEX "\\.cpp$")
  set(helper_library)
  if(helper_code)
    set(helper_library ${folder}_testhelpers)
    add_library(${helper_library} STATIC ${helpers})
    target_include_directories(${helper_library} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                               ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${helper_library} PUBLIC ${ARG_LIBS} Qt6::Test lumra_testsupport)
    target_compile_definitions(${helper_library} PUBLIC
      LUMRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      LUMRA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      LUMRA_BIN_DIR="${LUMRA_BIN_DIR}")
  endif()
  # <QTest> costs a test file seconds to compile, more than the test itself: the folder's first test
  # precompiles it and the others, which share its compile definitions, reuse it. A folder of one
  # or two tests would spend as long on the precompiling as it saves.
  list(LENGTH tests test_count)
  set(header_owner)
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    # The test's own moc file ("tst_Name.moc", included at its end) comes from moc run on the file
    # alone: the test classes need nothing from the headers, and AUTOMOC's step per target costs
    # seconds where moc takes a fraction of one.
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(moc_file ${moc_dir}/${test_name}.moc)
    add_custom_command(OUTPUT ${moc_file}
                       COMMAND Qt6::moc ${test_source} -o ${moc_file}
                       DEPENDS ${test_source} Qt6::moc
                       COMMENT "Running moc on ${test_name}" VERBATIM)
    set_source_files_properties(${moc_file} PROPERTIES HEADER_FILE_ONLY ON)
    add_executable(${target} ${test_source} ${moc_file})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                               ${CMAKE_CURRENT_SOURCE_DIR} ${moc_dir})
    target_link_libraries(${target} PRIVATE ${helper_library} ${ARG_LIBS} Qt6::Test lumra_testsupport
                          lumra_program_painting)
    target_compile_definitions(${target} PRIVATE
      LUMRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      LUMRA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      LUMRA_BIN_DIR="${LUMRA_BIN_DIR}")
    if(test_count GREATER 2 AND header_owner)
      target_precompile_headers(${target} REUSE_FROM ${header_owner})
    elseif(test_count GREATER 2)
      target_precompile_headers(${target} PRIVATE <QTest>)
      set(header_owner ${target})
    endif()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    if(ARG_LOCALE_RUNS OR test_source MATCHES "/core/tst_[^/]*\\.cpp$")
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
