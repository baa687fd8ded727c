# zevo_teste(NOME FONTES arquivos... LIGA alvos... [JANELA] [DEFINE defs...])
#
# Registers one Qt Test program under its own name: builds NOME from FONTES,
# links it with LIGA and Qt Test, gives it DIR_DADOS (the test data folder)
# and DEFINE, and adds it to CTest. JANELA marks a test that builds windows:
# it runs on Qt's offscreen platform, with no display, and is compiled with
# the precompiled Qt Widgets headers of zevo_pch_testes.
#
# The tests' own code is compiled without optimisation: it is mostly parsing
# of Qt's headers and test macros, which optimising only makes slower to
# build; the code under test keeps the build type's optimisation.
function(zevo_teste nome)
  cmake_parse_arguments(T "JANELA" "" "FONTES;LIGA;DEFINE" ${ARGN})
  add_executable(${nome} ${T_FONTES})
  target_link_libraries(${nome} PRIVATE ${T_LIGA} Qt6::Test zevo_warnings zevo_sem_otimizacao)
  if(T_JANELA AND ZEVO_PCH)
    target_precompile_headers(${nome} REUSE_FROM zevo_pch_testes)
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

# Test code: no optimisation (the last -O on the command line wins).
add_library(zevo_sem_otimizacao INTERFACE)
target_compile_options(zevo_sem_otimizacao INTERFACE -O0)

# The precompiled headers that every widget test shares (ZEVO_PCH): Qt
# Widgets, parsed once instead of once per test. (Qt Test is left out: its
# headers read QT_TESTCASE_BUILDDIR, which differs in every test folder.)
option(ZEVO_PCH "Precompiled Qt headers for the widget tests" ON)
if(ZEVO_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zevo_pch_testes.cpp CONTENT "")
  add_library(zevo_pch_testes STATIC ${CMAKE_BINARY_DIR}/zevo_pch_testes.cpp)
  set_target_properties(zevo_pch_testes PROPERTIES AUTOMOC OFF)
  target_link_libraries(zevo_pch_testes PRIVATE Qt6::Widgets zevo_warnings
                                                zevo_sem_otimizacao)
  target_precompile_headers(zevo_pch_testes PRIVATE <QtWidgets/QtWidgets>)
endif()
