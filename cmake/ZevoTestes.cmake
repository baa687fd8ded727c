# zevo_teste(NOME FONTES arquivos... LIGA alvos... [JANELA] [DEFINE defs...])
#
# Registers one Qt Test program under its own name: builds NOME from FONTES,
# links it with LIGA and Qt Test, gives it DIR_DADOS (the test data folder)
# and DEFINE, and adds it to CTest. JANELA marks a test that builds windows:
# it runs on Qt's offscreen platform, with no display.
function(zevo_teste nome)
  cmake_parse_arguments(T "JANELA" "" "FONTES;LIGA;DEFINE" ${ARGN})
  add_executable(${nome} ${T_FONTES})
  target_link_libraries(${nome} PRIVATE ${T_LIGA} Qt6::Test zevo_warnings)
  target_compile_definitions(${nome} PRIVATE DIR_DADOS="${PROJECT_SOURCE_DIR}/tests/data"
                                             ${T_DEFINE})
  add_test(NAME ${nome} COMMAND ${nome})
  if(T_JANELA)
    set_tests_properties(${nome} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()
