# Precompiled headers. Nearly every file includes <QString>, which alone brings about 100,000
# lines of Qt and the standard library. The headers below are compiled once per kind of target
# and reused by every target of that kind (REUSE_FROM):
#   logic    Qt Core and Sql with the standard library: the logic libraries
#   windows  the above with Qt Gui and Widgets: widgets, shell, the windows libraries, the
#            program and the benchmarks
#   tests    the above with GoogleTest: the test programs and their support
# vj_library, vj_test and vj_db_test take them; any other target calls
# vj_precompiled_headers(<target> <kind>) itself (bench/ does it for every target it makes).
#
# Every file that uses a precompiled header pays for it (about 0.3 s for logic, 0.6 s for
# windows, 1 s for tests), so a header belongs here only when most files of the kind include
# it: Qt Test, the date and file classes and regular expressions are left to the few files that
# use them. Only headers of Qt, the standard library and GoogleTest: a header of ours would
# rebuild everything whenever it changes. A file still includes what it uses;
# -DVJ_PRECOMPILED_HEADERS=OFF builds without them, to check that.
option(VJ_PRECOMPILED_HEADERS "Precompile the Qt, standard library and test headers" ON)

set(VJ_PCH_LOGIC
  <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <span>
  <stdexcept> <string> <utility> <vector>
  <QString> <QStringList> <QVariant> <QSqlDatabase> <QSqlError> <QSqlQuery>)
set(VJ_PCH_WINDOWS ${VJ_PCH_LOGIC}
  <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QFont> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMdiArea>
  <QMdiSubWindow> <QPageLayout> <QPointer> <QPushButton> <QTimer> <QTreeWidget> <QVBoxLayout>
  <QWidget>)
set(VJ_PCH_TESTS ${VJ_PCH_WINDOWS} <gtest/gtest.h> <QTemporaryDir>)

# A target may use a precompiled header only when it defines every macro that the header was
# compiled with, with the same value (GCC refuses it otherwise, and -Winvalid-pch makes that an
# error). So each header is compiled with the definitions that every target of its kind has
# (Qt Core's; GoogleTest's for the tests) and the other folders only on the include path.
function(_vj_precompiled_headers_donor kind)
  set(donor vj_pch_${kind})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp
    CONTENT "// Compiles the precompiled headers of the ${kind} targets.\n")
  add_library(${donor} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp)
  set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${donor} PRIVATE Qt6::Core)
  if(kind STREQUAL "tests")
    target_link_libraries(${donor} PRIVATE GTest::gtest)
  endif()
  foreach(qt Sql Gui Widgets)
    target_include_directories(${donor} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::${qt},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  string(TOUPPER ${kind} list)
  target_precompile_headers(${donor} PRIVATE ${VJ_PCH_${list}})
  if(VJ_CCACHE_IN_USE)
    _vj_precompiled_header_checksum(${donor})
  endif()
endfunction()

# ccache hashes a precompiled header's checksum file (<header>.gch.sum) in place of the header,
# whose bytes hold the build folder's paths and so differ in every clone: the checksum is that
# of the header's preprocessed text with its macros and without line markers, the same wherever
# the checkout is, and new whenever a header or a definition that went into it changes. The
# target <donor>_checksum writes it; every target that reuses the header waits for it.
function(_vj_precompiled_header_checksum donor)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${donor}.dir)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(JOIN flags "\n" flags)
  set(p "$<TARGET_PROPERTY:${donor},")
  file(GENERATE OUTPUT ${dir}/preprocess.rsp CONTENT "${flags}
${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
$<$<BOOL:${p}COMPILE_DEFINITIONS>>:\"-D$<JOIN:${p}COMPILE_DEFINITIONS>,\"\n\"-D>\">
$<$<BOOL:${p}INCLUDE_DIRECTORIES>>:\"-I$<JOIN:${p}INCLUDE_DIRECTORIES>,\"\n\"-I>\">
")
  add_custom_command(OUTPUT ${dir}/cmake_pch.hxx.gch.sum
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS=${dir}/preprocess.rsp
      -DHEADER=${dir}/cmake_pch.hxx -DOUTPUT=${dir}/cmake_pch.hxx.gch.sum
      -P ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaderChecksum.cmake
    DEPENDS ${dir}/cmake_pch.hxx.gch ${dir}/cmake_pch.hxx ${dir}/preprocess.rsp
      ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaderChecksum.cmake
    COMMENT "Checksum of the precompiled headers of ${donor}" VERBATIM)
  add_custom_target(${donor}_checksum DEPENDS ${dir}/cmake_pch.hxx.gch.sum)
  add_dependencies(${donor}_checksum ${donor})
endfunction()

# vj_precompiled_headers(target kind): the target reuses the precompiled headers of its kind
# (logic, windows or tests; see above).
function(vj_precompiled_headers target kind)
  if(NOT VJ_PRECOMPILED_HEADERS)
    return()
  endif()
  if(NOT TARGET vj_pch_${kind})
    _vj_precompiled_headers_donor(${kind})
  endif()
  target_precompile_headers(${target} REUSE_FROM vj_pch_${kind})
  if(TARGET vj_pch_${kind}_checksum)
    add_dependencies(${target} vj_pch_${kind}_checksum)
  endif()
  # Only the windows libraries declare Qt objects; elsewhere the file that gathers the target's
  # meta-object code is empty, and would pay for the precompiled headers for nothing.
  get_target_property(type ${target} TYPE)
  if(NOT kind STREQUAL "windows" OR NOT type STREQUAL "STATIC_LIBRARY")
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
