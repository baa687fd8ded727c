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
    # The replaying driver is compiled once for all the targets.
    if(NOT TARGET zevo_reproduz_corpus)
      add_library(zevo_reproduz_corpus OBJECT ${PROJECT_SOURCE_DIR}/tests/fuzz/ReproduzCorpus.cpp)
      set_target_properties(zevo_reproduz_corpus PROPERTIES AUTOMOC OFF)
      target_link_libraries(zevo_reproduz_corpus PRIVATE zevo_warnings)
    endif()
    target_link_libraries(${nome} PRIVATE zevo_reproduz_corpus)
    add_test(NAME ${nome} COMMAND ${nome} ${corpus})
  endif()
endfunction()
