# zevo_teste(NOME FONTES arquivos... LIGA alvos... [JANELA] [X11] [DEFINE defs...])
#
# Registers one Qt Test program under its own name: builds NOME from FONTES,
# links it with LIGA and Qt Test, gives it DIR_DADOS (the test data folder)
# and DEFINE, and adds it to CTest. JANELA marks a test that builds windows:
# it runs on Qt's offscreen platform, with no display. X11 marks a test that
# builds windows on a real X server that it starts itself. Both share the
# precompiled Qt Widgets and Qt Test headers of zevo_pch_testes; the other
# tests share those of zevo_pch_testes_nucleo (Qt Core and Qt Test).
#
# The tests' own code is compiled without optimisation: it is mostly parsing
# of Qt's headers and test macros, which optimising only makes slower to
# build; the code under test keeps the build type's optimisation.
function(zevo_teste nome)
  cmake_parse_arguments(T "JANELA;X11" "" "FONTES;LIGA;DEFINE" ${ARGN})
  add_executable(${nome} ${T_FONTES})
  target_link_libraries(${nome} PRIVATE ${T_LIGA} zevo_warnings)
  if(T_JANELA OR T_X11)
    zevo_teste_pch(${nome} zevo_pch_testes)
  else()
    zevo_teste_pch(${nome} zevo_pch_testes_nucleo)
  endif()
  if(ZEVO_PCH)
    # The file that automatic moc compiles is empty when the test includes
    # its own .moc: it gains nothing from the headers and would only load them.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${nome}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${nome} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  target_compile_definitions(${nome} PRIVATE DIR_DADOS="${PROJECT_SOURCE_DIR}/tests/data"
                                             ${T_DEFINE})
  add_test(NAME ${nome} COMMAND ${nome})
  if(T_JANELA)
    set_tests_properties(${nome} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()

# Qt Test for the tests. Qt's own target for it also defines the test's
# source and build folders (QT_TESTCASE_SOURCEDIR, QT_TESTCASE_BUILDDIR) for
# QFINDTESTDATA, which these tests do not use: they find their data through
# DIR_DADOS. Those definitions differ from folder to folder, and GCC refuses
# a precompiled header made under other values, so the tests link the same
# library, with the same headers, through this target without them.
add_library(zevo_qt_test INTERFACE)
target_link_libraries(zevo_qt_test INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core)
target_include_directories(zevo_qt_test SYSTEM INTERFACE
                           $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(zevo_qt_test INTERFACE QT_TESTLIB_LIB)

# zevo_teste_pch(ALVO PCH): ALVO, test code, is compiled without optimisation
# and with the precompiled headers of PCH, when ZEVO_PCH is on.
function(zevo_teste_pch alvo pch)
  target_link_libraries(${alvo} PRIVATE zevo_sem_otimizacao zevo_qt_test)
  if(ZEVO_PCH)
    target_precompile_headers(${alvo} REUSE_FROM ${pch})
  endif()
endfunction()

# Test code: no optimisation (the last -O on the command line wins).
add_library(zevo_sem_otimizacao INTERFACE)
target_compile_options(zevo_sem_otimizacao INTERFACE -O0)

# The precompiled headers that the tests share (ZEVO_PCH), parsed once
# instead of once per test: Qt Widgets and Qt Test for the widget tests, Qt
# Test (with the parts of Qt Core it includes) for the others. A header is
# kept to what the tests include: a larger one costs every test more to load
# than it saves. A test compiled with other definitions
# than its header's would parse everything again (with a -Winvalid-pch
# warning), so each header's target links what its tests link: Qt Test, and
# Qt Widgets for the first.
if(ZEVO_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zevo_pch_testes.cpp CONTENT "")
  foreach(pch zevo_pch_testes zevo_pch_testes_nucleo)
    add_library(${pch} STATIC ${CMAKE_BINARY_DIR}/zevo_pch_testes.cpp)
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(${pch} PRIVATE zevo_qt_test zevo_warnings zevo_sem_otimizacao)
  endforeach()
  target_link_libraries(zevo_pch_testes PRIVATE Qt6::Widgets)
  target_precompile_headers(zevo_pch_testes PRIVATE <QtWidgets/QtWidgets> <QtTest/QTest>)
  target_precompile_headers(zevo_pch_testes_nucleo PRIVATE <QtTest/QTest>)
endif()
