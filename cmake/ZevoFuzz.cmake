# zevo_fuzz(NOME FONTES arquivos... LIGA alvos...)
#
# Registers one fuzz target: builds NOME from FONTES, links it with LIGA,
# and adds a CTest test of the same name that runs it once over its seed
# corpus, tests/fuzz/corpus/NOME. With ZEVO_FUZZ the target is a libFuzzer
# program (the replay is "-runs=0"), and "bash dev.sh fuzz" runs campaigns
# with it; otherwise a plain driver replays the corpus.
function(zevo_fuzz nome)
  cmake_parse_arguments(F "" "" "FONTES;LIGA" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${nome})
  add_executable(${nome} ${F_FONTES})
  target_link_libraries(${nome} PRIVATE ${F_LIGA} zevo_warnings)
  if(ZEVO_FUZZ)
    target_link_options(${nome} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${nome} COMMAND ${nome} -runs=0 ${corpus})
  else()
    target_sources(${nome} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/ReproduzCorpus.cpp)
    add_test(NAME ${nome} COMMAND ${nome} ${corpus})
  endif()
endfunction()
